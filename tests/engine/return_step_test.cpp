// The return step: F5 taps from where a kode script's own taps leave the
// order back to the saved order, with the return waits.
#include "engine/return_step.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_helpers.h"
#include "support/sim_app.h"

namespace quillor::engine {
namespace {

using testing::F5DownTimes;
using testing::SimApp;

struct Row {
  const char* saved;
  const char* from;  // where the kode script's own taps leave the order
  int wait;          // RestoreSwapOrder
  int fast;          // RestoreSwapOrderFast
  const char* team_end;
};
constexpr Row kRows[] = {
    {"1234", "3124", 1250, 500, "1234"}, {"1243", "3124", 1250, 500, "1243"}, {"1324", "2143", 500, 0, "1324"},
    {"1432", "2143", 0, 0, "1432"},      {"2143", "3124", 0, 0, "2143"},      {"2314", "4132", 0, 0, "1324"},
    {"2431", "3124", 0, 0, "1324"},      {"3124", "2143", 1500, 1000, "3124"}, {"3214", "4132", 0, 0, "3214"},
    {"3421", "2143", 1500, 1000, "3421"}, {"4132", "2143", 1500, 1000, "4132"}, {"4213", "3124", 1500, 1000, "4213"},
    {"4321", "2143", 1000, 500, "4321"},
};

int StepsForward(const std::string& from, const std::string& to) {
  return (platform::SwapOrderIndex(to) - platform::SwapOrderIndex(from) + 13) % 13;
}

enum class Which { kNormal, kFast, kTapsOnly };

void RunStep(Form1& form, Which which) {
  if (which == Which::kNormal) RestoreSwapOrder(form);
  if (which == Which::kFast) RestoreSwapOrderFast(form);
  if (which == Which::kTapsOnly) ReturnTaps(form);
}

// Ready to type: the game window is open and has the focus.
struct Fixture {
  SimApp app;
  Fixture(const std::string& saved, const std::string& from, bool team) {
    app.host.OpenGame(0);
    app.RunUntil(10);
    app.host.emulator().set_order(from);
    app.form->SavedSwapOrder = saved;
    app.form->ScriptRunning = true;
    app.form->True2on2Enabled = team;
  }
};

TEST(ReturnStep, EveryRowWaitsThenTapsBackToTheSavedOrder) {
  for (const Row& row : kRows) {
    for (Which which : {Which::kNormal, Which::kFast, Which::kTapsOnly}) {
      for (bool team : {false, true}) {
        SCOPED_TRACE(std::string(row.saved) + " mode " + std::to_string(static_cast<int>(which)) +
                     (team ? " team" : ""));
        Fixture f(row.saved, row.from, team);
        const std::string end = team ? row.team_end : row.saved;
        const int taps = StepsForward(row.from, end);
        const int wait = which == Which::kNormal ? row.wait : which == Which::kFast ? row.fast : 0;
        const sim::Millis t0 = f.app.host.Now();
        RunStep(*f.app.form, which);
        const auto downs = F5DownTimes(f.app.host);
        ASSERT_EQ(static_cast<int>(downs.size()), taps);
        for (int i = 0; i < taps; ++i) EXPECT_EQ(downs[static_cast<size_t>(i)], t0 + wait + 100 * i);
        EXPECT_EQ(f.app.host.emulator().order(), end);
        EXPECT_EQ(f.app.host.Now(), t0 + wait + 100 * taps);
        EXPECT_FALSE(f.app.form->ScriptRunning);
        EXPECT_FALSE(f.app.host.AnyInjectedKeyDown());
      }
    }
  }
}

TEST(ReturnStep, TableCountsAreTheStepsRoundTheRing) {
  const auto& table = ReturnTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const Row& row = kRows[i];
    EXPECT_EQ(table[i].order, std::stoi(row.saved));
    EXPECT_EQ(table[i].taps, StepsForward(row.from, row.saved));
    EXPECT_EQ(table[i].team_taps, StepsForward(row.from, row.team_end));
    EXPECT_EQ(table[i].wait_ms, row.wait);
    EXPECT_EQ(table[i].fast_wait_ms, row.fast);
  }
}

TEST(ReturnStep, ScriptRunningFallsJustBeforeTheLastKeyDown) {
  Fixture f("1234", "3124", false);
  const sim::Millis last = f.app.host.Now() + 1250 + 5 * 100;
  bool before = false, after = true;
  f.app.host.At(last - 1, [&] { before = f.app.form->ScriptRunning; });
  f.app.host.At(last + 1, [&] { after = f.app.form->ScriptRunning; });
  RestoreSwapOrder(*f.app.form);
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
}

TEST(ReturnStep, NoRowForAnOrderOutsideTheRingTypesAndWaitsNothing) {
  for (const char* saved : {"1235", "1111", "", "abc"}) {
    Fixture f(saved, "1234", false);
    const sim::Millis t0 = f.app.host.Now();
    RestoreSwapOrder(*f.app.form);
    EXPECT_EQ(f.app.host.Now(), t0) << saved;
    EXPECT_TRUE(f.app.host.InjectedKeys().empty()) << saved;
    EXPECT_FALSE(f.app.form->ScriptRunning) << saved;
  }
}

TEST(ReturnStep, WithTheGameClosedTheRowRunsItsTimeButTypesNoKey) {
  Fixture f("1234", "3124", false);
  f.app.host.CloseGame(f.app.host.Now());
  f.app.RunUntil(f.app.host.Now() + 1);
  const sim::Millis t0 = f.app.host.Now();
  RestoreSwapOrder(*f.app.form);
  EXPECT_EQ(f.app.host.Now(), t0 + 1250 + 600);
  EXPECT_EQ(testing::F5Downs(f.app.host), 0);
  EXPECT_FALSE(f.app.form->ScriptRunning);
}

TEST(ReturnStep, ASavedOrderThatReadsAsARingNumberTakesThatRow) {
  Fixture f(" 01324 ", "2143", false);
  RestoreSwapOrderFast(*f.app.form);
  EXPECT_EQ(f.app.host.emulator().order(), "1324");
  EXPECT_EQ(testing::F5Downs(f.app.host), 11);
}

TEST(ReturnStep, AnActionInsideTheWaitThatSavesAnotherOrderRunsThatRowToo) {
  Fixture f("1234", "3124", false);
  const sim::Millis t0 = f.app.host.Now();
  f.app.host.At(t0 + 100, [&] { f.app.form->SavedSwapOrder = "4321"; });
  RestoreSwapOrder(*f.app.form);
  // Row 1234: 6 taps after 1250 ms; then row 4321: 8 taps after 1000 ms.
  const auto downs = F5DownTimes(f.app.host);
  ASSERT_EQ(downs.size(), 14u);
  EXPECT_EQ(downs[6], t0 + 1250 + 600 + 1000);
  EXPECT_EQ(f.app.host.emulator().order(), "3214");
}

}  // namespace
}  // namespace quillor::engine

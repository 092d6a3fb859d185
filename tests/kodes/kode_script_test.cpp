// The kode script beyond the plain click: the team mode's return rows, a
// second click inside a wait, F3, the game window missing or closing, and
// saved orders outside the ring.
#include "kodes/kode_script.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/engine_helpers.h"
#include "engine/team_mode.h"
#include "kode_test_support.h"
#include "kodes/kode_table.h"

namespace quillor::kodes::test {
namespace {

using sim::Side;
using testing::InStep;
using testing::SimApp;

size_t RingIndexOf(const std::string& order) { return static_cast<size_t>(platform::SwapOrderIndex(order)); }

constexpr std::array<int, 3> kDarkKombatLeft = {6, 8, 8};
constexpr std::array<int, 3> kDarkKombatRight = {4, 2, 2};

// Opens the game at `order`, clears the game's counts and clicks Dark
// Kombat; returns once the click's script is over. A `text` replaces the
// tracked order first: the Options page stores only ring orders now, but
// the script copes with any text that SwapOrder may hold.
sim::SimEmulator& ClickDarkKombatFrom(SimApp& app, const std::string& order, const std::string& text = "",
                                      bool team_mode = false) {
  const sim::Millis t = StartAtOrder(app, RingIndexOf(order));
  if (!text.empty()) app.form->SwapOrder = text;
  if (team_mode) engine::SetTeamModeSwitch(*app.form, true);
  app.host.emulator().ResetCounts();
  app.HoverAndClick(t, ctl::cmdDarkKombat1);
  app.RunUntil(t + 8000);
  return app.host.emulator();
}

int InjectedDowns(const sim::SimHost& host, int key, sim::Millis from = 0) {
  int n = 0;
  for (const auto& k : host.InjectedKeys()) n += (k.key == key && !k.up && k.time >= from) ? 1 : 0;
  return n;
}

TEST(KodeScript, TeamModeReturnRowsEndWhereTheTeamModeGoesOn) {
  struct Case {
    const char* saved;
    const char* end;
  };
  const Case cases[] = {{"1324", "1324"}, {"1432", "1432"}, {"2314", "1324"}, {"2431", "1324"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("saved order ") + c.saved);
    SimApp app;
    const sim::SimEmulator& game = ClickDarkKombatFrom(app, c.saved, "", /*team_mode=*/true);
    EXPECT_EQ(game.KodeDigits(Side::kLeft), kDarkKombatLeft);
    EXPECT_EQ(game.KodeDigits(Side::kRight), kDarkKombatRight);
    EXPECT_TRUE(InStep(app, c.end));
    EXPECT_TRUE(app.form->True2on2Enabled);
    EXPECT_FALSE(app.form->ScriptRunning);
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  }
}

// A first click on The Balcony at "1234", then a click on Kahn's Kave
// `after` ms later, inside one of the first script's waits.
struct SecondClick {
  sim::Millis after;
  const char* end;                  // where both scripts together leave the order
  std::array<int, 3> left, right;   // presses of '4', '3', '5' each side received
};

TEST(KodeScript, ASecondClickRunsWholeInsideAWaitAndItsOrderRulesTheRest) {
  const SecondClick cases[] = {
      // In the settle wait: the first script then runs the rows of "1324".
      {1000, "1324", {8, 8, 4}, {9, 2, 0}},
      // Between two chords of the P1 side: the first script's hand-over of
      // "1324" keeps player 1 on the left, so its P2 side lands there too.
      {2058, "1243", {10, 10, 4}, {7, 0, 0}},
  };
  for (const SecondClick& c : cases) {
    SCOPED_TRACE(::testing::Message() << "second click " << c.after << " ms after the first");
    SimApp app;
    const sim::Millis t = StartAtOrder(app, 0);
    sim::SimEmulator& game = app.host.emulator();
    game.ResetCounts();
    app.HoverAndClick(t, ctl::cmdBalcony1);
    app.HoverAndClick(t + 2 + c.after, ctl::cmdKahnsKave1);
    app.RunUntil(t + 20000);
    EXPECT_EQ(game.KodeDigits(Side::kLeft), c.left);
    EXPECT_EQ(game.KodeDigits(Side::kRight), c.right);
    EXPECT_TRUE(InStep(app, c.end));
    EXPECT_EQ(app.form->SavedSwapOrder, "1324");
    EXPECT_FALSE(app.form->ScriptRunning);
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  }
}

TEST(KodeScript, F3DuringAScriptMakesItsLaterBlocksTakeTheRowsOf1234) {
  struct Case {
    const char* saved;
    sim::Millis f3_after;  // ms after the click
    int f5_taps;           // the script's own F5 taps in all
    const char* tracked;   // SwapOrder at the end
  };
  const Case cases[] = {
      // In the settle wait or the P1 side: 11 taps follow, hand-over and
      // return step of "1234".
      {"1234", 1000, 2 + 5 + 6, "4213"},
      {"4321", 1800, 1 + 5 + 6, "4213"},
      // In the P2 side or the return wait: the 6 return taps of "1234".
      {"3124", 2900, 6 + 4 + 6, "2431"},
      {"1234", 4000, 2 + 5 + 6, "2431"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("saved order ") + c.saved);
    SimApp app;
    const sim::Millis t = StartAtOrder(app, RingIndexOf(c.saved));
    const sim::Millis click = t + 2;
    app.HoverAndClick(t, ctl::cmdDarkKombat1);
    app.host.UserTap(click + c.f3_after, platform::kVkF3);
    app.RunUntil(click + 8000);
    EXPECT_EQ(InjectedDowns(app.host, platform::kVkF5, click), c.f5_taps);
    EXPECT_EQ(app.form->SavedSwapOrder, "1234");
    // F3 also resets the emulator's order, so the game follows the tracker.
    EXPECT_TRUE(InStep(app, c.tracked));
    EXPECT_EQ(testing::ShownNumbers(app), std::string(c.tracked).substr(0, 2));
    EXPECT_FALSE(app.form->ScriptRunning);
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  }
}

TEST(KodeScript, WithoutTheGameWindowNoKeyGoesDownAndTheScriptRunsItsCourse) {
  SimApp app;
  app.RunUntil(1000);  // the watcher has looked and found no game
  const sim::Millis click = 1002;
  bool running_before_last_tap = false;
  bool running_after_last_tap = true;
  app.host.At(click + 5149, [&] { running_before_last_tap = app.form->ScriptRunning; });
  app.host.At(click + 5151, [&] { running_after_last_tap = app.form->ScriptRunning; });
  app.HoverAndClick(1000, ctl::cmdDarkKombat1);
  app.RunUntil(click + 8000);
  EXPECT_TRUE(app.host.InjectedKeys().empty());
  EXPECT_TRUE(running_before_last_tap);
  EXPECT_FALSE(running_after_last_tap);
  EXPECT_EQ(app.form->SwapOrder, "1234");
  EXPECT_EQ(app.form->SavedSwapOrder, "1234");
  EXPECT_EQ(app.host.emulator().f5_presses(), 0);
}

TEST(KodeScript, TheGameClosingMidScriptLeavesNoKeyDown) {
  SimApp app;
  const sim::Millis t = StartAtOrder(app, 0);
  const sim::Millis click = t + 2;
  const sim::Millis closed = click + 2020;  // while a chord is held
  app.HoverAndClick(t, ctl::cmdDarkKombat1);
  app.host.CloseGame(closed);
  app.RunUntil(click + 8000);
  for (const auto& k : app.host.InjectedKeys()) {
    if (k.time >= closed) {
      EXPECT_TRUE(k.up) << k.key << " went down at " << k.time;
    }
  }
  EXPECT_GT(static_cast<int>(app.host.InjectedKeys().size()), 0);
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  EXPECT_FALSE(app.form->link.HoldingAny());
  EXPECT_FALSE(app.form->ScriptRunning);
  EXPECT_EQ(app.form->SwapOrder, "1234");
}

TEST(KodeScript, ACloseClickDuringAScriptEndsTheProgramWithNoKeyDown) {
  SimApp app;
  const sim::Millis t = StartAtOrder(app, 0);
  app.HoverAndClick(t, ctl::cmdDarkKombat1);
  app.HoverAndClick(t + 1000, ctl::Picture12);  // the main page's close button
  app.RunUntil(t + 8000);
  ASSERT_TRUE(app.form->ui.unloaded());
  // The fade-out ends during the P1 side: nothing after it reaches the game.
  EXPECT_GT(app.host.emulator().KodeDigits(Side::kLeft)[0], 0);
  EXPECT_EQ(app.host.emulator().KodeDigits(Side::kRight), (std::array<int, 3>{}));
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  EXPECT_FALSE(app.form->link.HoldingAny());
}

// No ring order reads as these texts: no F5 tap, both sides typed where
// player 1 stands, and ScriptRunning still ends False.
TEST(KodeScript, AnOrderOutsideTheRingTypesBothSidesInPlaceAndClearsTheFlag) {
  for (const char* text : {"1111", "4444", "abc", "", "12 34", "99999999999999999999"}) {
    SCOPED_TRACE(std::string("order text \"") + text + "\"");
    SimApp app;
    const sim::Millis t = StartAtOrder(app, 0);
    app.form->SwapOrder = text;
    const sim::Millis click = t + 2;
    app.HoverAndClick(t, ctl::cmdDarkKombat1);
    app.RunUntil(click + 8000);
    std::vector<Ev> expected;
    for (int i = 0; i < 6; ++i) Chord(expected, 100 * i, "435");
    for (int i = 6; i < 8; ++i) Chord(expected, 100 * i, "35");
    for (int i = 0; i < 2; ++i) Chord(expected, 800 + 100 * i, "435");
    for (int i = 2; i < 4; ++i) Chord(expected, 800 + 100 * i, "4");
    EXPECT_EQ(Timeline(app.host, click), expected);
    EXPECT_EQ(app.host.emulator().KodeDigits(Side::kLeft), (std::array<int, 3>{10, 10, 10}));
    EXPECT_FALSE(app.form->ScriptRunning);
    EXPECT_EQ(app.form->SwapOrder, text);
    EXPECT_EQ(app.form->SavedSwapOrder, text);
  }
}

TEST(KodeScript, ATextThatReadsAsAnOrderTakesThatOrdersRows) {
  SimApp app;
  const sim::SimEmulator& game = ClickDarkKombatFrom(app, "1324", "01324");
  EXPECT_EQ(game.KodeDigits(Side::kLeft), kDarkKombatLeft);
  EXPECT_EQ(game.KodeDigits(Side::kRight), kDarkKombatRight);
  EXPECT_EQ(game.order(), "1324");
  EXPECT_EQ(game.f5_presses(), 13);
  EXPECT_EQ(app.form->SwapOrder, "01324");  // the tracker steps only exact texts
  EXPECT_FALSE(app.form->ScriptRunning);
}

TEST(KodeScript, RunsFromAnyCallerWithTheRowItIsGiven) {
  // The fighters and the x11 tests drive the script without the mouse.
  SimApp app;
  StartAtOrder(app, RingIndexOf("4132"));
  app.host.emulator().ResetCounts();
  RunKodeScript(*app.form, kKodeTable[0]);  // Blocking Disabeled
  EXPECT_EQ(app.host.emulator().KodeDigits(Side::kLeft), (std::array<int, 3>{0, 2, 0}));
  EXPECT_EQ(app.host.emulator().KodeDigits(Side::kRight), (std::array<int, 3>{0, 2, 0}));
  EXPECT_EQ(app.form->SwapOrder, "4132");
  EXPECT_FALSE(app.form->ScriptRunning);
}

}  // namespace
}  // namespace quillor::kodes::test

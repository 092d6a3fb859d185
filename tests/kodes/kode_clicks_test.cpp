// Every kode button clicked as a person would, at each of the 13 saved
// orders with the team mode off, judged by the simulated emulator against
// the hand-written kode list.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine_helpers.h"
#include "expected_kodes.h"
#include "kode_test_support.h"
#include "kodes/kode_table.h"

namespace quillor::kodes::test {
namespace {

using sim::Side;
using testing::InStep;
using testing::ShownNumbers;
using testing::SimApp;

// By saved order (ring order), with RestoreSwapOrder and with
// RestoreSwapOrderFast: pre-rotation, hand-over and return step together,
// and the return step's wait before its first tap.
struct ByReturn {
  int normal;
  int fast;
  int Of(Return ret) const { return ret == Return::kFast ? fast : normal; }
};
struct OrderMs {
  ByReturn frame;
  ByReturn return_wait;
};
constexpr std::array<OrderMs, 13> kOrderMs = {{
    {{4050, 3300}, {1250, 500}},
    {{4050, 3300}, {1250, 500}},
    {{3300, 2800}, {500, 0}},
    {{3100, 3100}, {0, 0}},
    {{3100, 3100}, {0, 0}},
    {{3100, 3100}, {0, 0}},
    {{3100, 3100}, {0, 0}},
    {{3800, 3300}, {1500, 1000}},
    {{3600, 3600}, {0, 0}},
    {{4050, 3550}, {1500, 1000}},
    {{4300, 3800}, {1500, 1000}},
    {{4050, 3550}, {1500, 1000}},
    {{3800, 3300}, {1000, 500}},
}};

// A side that types: 100 ms a chord, the end wait in place of the last 50.
int SideMs(const ExpectedSide& side) {
  const int chords = static_cast<int>(ExpectedChords(side).size());
  return chords == 0 ? 0 : 100 * chords + side.end_wait - 50;
}

int ExpectedMs(const ExpectedKode& kode, size_t order) {
  return kOrderMs[order].frame.Of(kode.ret) + SideMs(kode.p1) + SideMs(kode.p2);
}

// The chords that reached the game on one side.
std::vector<std::vector<int>> ChordsOn(const sim::SimEmulator& game, Side side) {
  std::vector<std::vector<int>> out;
  for (const auto& c : game.chords()) {
    if (c.side == side) out.push_back(c.buttons);
  }
  return out;
}

// From the key-ups of a side's last chord to the next key that went out.
sim::Millis WaitAfterLastChord(SimApp& app, Side side) {
  sim::Millis last = -1;
  for (const auto& c : app.host.emulator().chords()) {
    if (c.side == side) last = c.time;
  }
  const sim::Millis ups = last + 50;
  for (const auto& k : app.host.InjectedKeys()) {
    if (k.time > ups) return k.time - ups;
  }
  return -1;
}

// Whole clicks whose length is given outright.
struct KnownLength {
  Ctl highlighted;
  const char* order;
  int ms;
};
constexpr KnownLength kKnownLengths[] = {
    {ctl::cmdDarkKombat2, "1234", 5250},   {ctl::cmdPsychoKombat2, "1234", 4700},
    {ctl::cmdBalcony2, "1234", 5050},      {ctl::cmdJadesDesert2, "1234", 5100},
    {ctl::cmdBelltower2, "1234", 5100},    {ctl::cmdWaterfront2, "1432", 3600},
    {ctl::cmdWaterfront2, "2143", 3600},   {ctl::cmdWaterfront2, "2314", 3600},
    {ctl::cmdWaterfront2, "2431", 3600},   {ctl::cmdNoobsDorfen2, "4132", 5750},
};

TEST(KodeTable, EachRowIsAPairOfTwinPicturesAndOnlyTheHighlightedOneClicks) {
  SimApp app;
  const ui::Form& ui = app.ui();
  for (const KodeRow& row : kKodeTable) {
    const ui::Control& normal = ui.control(row.Normal);
    const ui::Control& lit = ui.control(row.Highlighted);
    SCOPED_TRACE(lit.name);
    EXPECT_EQ(normal.name.back(), '1');
    EXPECT_EQ(lit.name.back(), '2');
    EXPECT_EQ(std::tie(normal.left, normal.top, normal.width, normal.height),
              std::tie(lit.left, lit.top, lit.width, lit.height));
    EXPECT_TRUE(normal.visible);
    EXPECT_FALSE(lit.visible);
    EXPECT_TRUE(static_cast<bool>(lit.on_click));
    EXPECT_FALSE(static_cast<bool>(normal.on_click));
  }
}

class KodeClick : public ::testing::TestWithParam<size_t> {};

TEST_P(KodeClick, TypesBothSidesAndReturnsAtEverySavedOrder) {
  const ExpectedKode& kode = kExpectedKodes[GetParam()];
  for (size_t order = 0; order < platform::SwapOrderRing.size(); ++order) {
    const std::string saved(platform::SwapOrderRing[order]);
    SCOPED_TRACE("saved order " + saved);
    SimApp app;
    const sim::Millis t = StartAtOrder(app, order);
    sim::SimEmulator& game = app.host.emulator();
    ASSERT_TRUE(InStep(app, saved));
    const std::string numbers = ShownNumbers(app);
    ASSERT_EQ(numbers, saved.substr(0, 2));
    game.ResetCounts();

    app.HoverAndClick(t, kode.normal);
    const sim::Millis click = t + 2;
    app.RunUntil(click + 8000);

    EXPECT_EQ(game.KodeDigits(Side::kLeft), kode.p1.presses);
    EXPECT_EQ(game.KodeDigits(Side::kRight), kode.p2.presses);
    EXPECT_EQ(game.KodeDigits(Side::kNobody), (std::array<int, 3>{}));
    EXPECT_EQ(ChordsOn(game, Side::kLeft), ExpectedChords(kode.p1));
    EXPECT_EQ(ChordsOn(game, Side::kRight), ExpectedChords(kode.p2));
    EXPECT_EQ(game.chords().size(), ExpectedChords(kode.p1).size() + ExpectedChords(kode.p2).size());
    if (kode.p1.end_wait > 0) {
      EXPECT_EQ(WaitAfterLastChord(app, Side::kLeft), kode.p1.end_wait);
    }
    if (kode.p2.end_wait > 0) {
      EXPECT_EQ(WaitAfterLastChord(app, Side::kRight), kode.p2.end_wait + kOrderMs[order].return_wait.Of(kode.ret));
    }
    EXPECT_EQ(game.f5_presses() % 13, 0);
    EXPECT_TRUE(InStep(app, saved));
    EXPECT_EQ(ShownNumbers(app), numbers);
    EXPECT_EQ(app.form->SavedSwapOrder, saved);
    EXPECT_FALSE(app.form->ScriptRunning);
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
    // The click ends with the 50 ms after the last tap's key-up.
    const sim::Millis length = LastInjectedKey(app.host) + 50 - click;
    EXPECT_EQ(length, ExpectedMs(kode, order));
    for (const KnownLength& k : kKnownLengths) {
      if (k.highlighted == kode.highlighted && saved == k.order) {
        EXPECT_EQ(length, k.ms);
      }
    }
    EXPECT_TRUE(app.form->ui.Visible(kode.highlighted));
  }
}

INSTANTIATE_TEST_SUITE_P(AllKodes, KodeClick, ::testing::Range<size_t>(0, std::size(kExpectedKodes)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           static SimApp designed(/*start=*/false);
                           return designed.ui().control(kExpectedKodes[info.param].highlighted).name;
                         });

}  // namespace
}  // namespace quillor::kodes::test

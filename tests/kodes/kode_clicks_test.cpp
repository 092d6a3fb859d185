// Every kode button clicked as a person would, at each of the 13 saved
// orders with the team mode off, judged by the simulated emulator.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "engine/engine_helpers.h"
#include "kode_test_support.h"
#include "kodes/kode_table.h"

namespace quillor::kodes::test {
namespace {

using sim::Side;
using testing::InStep;
using testing::ShownNumbers;
using testing::SimApp;

// Pre-rotation, hand-over and return step together, by saved order, with
// RestoreSwapOrder and with RestoreSwapOrderFast.
struct FrameMs {
  int normal;
  int fast;
};
constexpr std::array<FrameMs, 13> kFrameMs = {{{4050, 3300},
                                               {4050, 3300},
                                               {3300, 2800},
                                               {3100, 3100},
                                               {3100, 3100},
                                               {3100, 3100},
                                               {3100, 3100},
                                               {3800, 3300},
                                               {3600, 3600},
                                               {4050, 3550},
                                               {4300, 3800},
                                               {4050, 3550},
                                               {3800, 3300}}};

// A present side: 100 ms a chord, the end wait in place of the last 50.
int SideMs(const KodeSide& side) {
  const int chords = ChordCount(side);
  return chords == 0 ? 0 : 100 * chords + side.EndWait - 50;
}

// The kodes that end with RestoreSwapOrderFast; the other 29 end with
// RestoreSwapOrder.
bool EndsFast(Ctl highlighted) {
  for (Ctl c : {ctl::cmdPsychoKombat2, ctl::cmdBelltower2, ctl::cmdBluePortal2, ctl::cmdPit32, ctl::cmdStreet2,
                ctl::cmdSubway2}) {
    if (c == highlighted) return true;
  }
  return false;
}

int ExpectedMs(const KodeRow& row, size_t order) {
  const FrameMs f = kFrameMs[order];
  return (EndsFast(row.Highlighted) ? f.fast : f.normal) + SideMs(row.P1Side) + SideMs(row.P2Side);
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
  const KodeRow& row = kKodeTable[GetParam()];
  for (size_t order = 0; order < sim::kRing.size(); ++order) {
    const std::string saved = sim::kRing[order];
    SCOPED_TRACE("saved order " + saved);
    SimApp app;
    const sim::Millis t = StartAtOrder(app, order);
    sim::SimEmulator& game = app.host.emulator();
    ASSERT_TRUE(InStep(app, saved));
    const std::string numbers = ShownNumbers(app);
    ASSERT_EQ(numbers, saved.substr(0, 2));
    game.ResetCounts();

    app.HoverAndClick(t, row.Normal);
    const sim::Millis click = t + 2;
    app.RunUntil(click + 8000);

    EXPECT_EQ(game.KodeDigits(Side::kLeft), row.P1Side.Presses);
    EXPECT_EQ(game.KodeDigits(Side::kRight), row.P2Side.Presses);
    EXPECT_EQ(game.KodeDigits(Side::kNobody), (std::array<int, 3>{}));
    EXPECT_EQ(static_cast<int>(game.chords().size()), ChordCount(row.P1Side) + ChordCount(row.P2Side));
    EXPECT_EQ(game.f5_presses() % 13, 0);
    EXPECT_TRUE(InStep(app, saved));
    EXPECT_EQ(ShownNumbers(app), numbers);
    EXPECT_EQ(app.form->SavedSwapOrder, saved);
    EXPECT_FALSE(app.form->ScriptRunning);
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
    // The click ends with the 50 ms after the last tap's key-up.
    const sim::Millis length = LastInjectedKey(app.host) + 50 - click;
    EXPECT_EQ(length, ExpectedMs(row, order));
    for (const KnownLength& k : kKnownLengths) {
      if (k.highlighted == row.Highlighted && saved == k.order) {
        EXPECT_EQ(length, k.ms);
      }
    }
    EXPECT_TRUE(app.form->ui.Visible(row.Highlighted));
  }
}

INSTANTIATE_TEST_SUITE_P(AllKodes, KodeClick, ::testing::Range<size_t>(0, kKodeTable.size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           static SimApp designed(/*start=*/false);
                           return designed.ui().control(kKodeTable[info.param].Highlighted).name;
                         });

}  // namespace
}  // namespace quillor::kodes::test

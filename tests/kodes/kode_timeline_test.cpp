// Whole kode clicks to the millisecond: every key event, where the swap
// order stands on the way and when ScriptRunning falls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kode_test_support.h"
#include "kodes/kode_table.h"

namespace quillor::kodes::test {
namespace {

using testing::SimApp;

struct Probe {
  sim::Millis t;
  std::string order;  // empty: not judged
  bool script_running;
};

// Clicks the button at saved order "1234" and records the order and the
// flag at the given times after the click.
std::vector<Probe> ClickAndProbe(SimApp& app, Ctl normal, sim::Millis& click, const std::vector<sim::Millis>& at) {
  const sim::Millis t = StartAtOrder(app, 0);
  click = t + 2;
  std::vector<Probe> seen;
  for (sim::Millis p : at) {
    app.host.At(click + p, [&app, &seen, p] { seen.push_back({p, app.form->SwapOrder, app.form->ScriptRunning}); });
  }
  app.HoverAndClick(t, normal);
  app.RunUntil(click + 8000);
  return seen;
}

// The key events of one click at saved order "1234", from the click on.
std::vector<Ev> ClickTimeline(Ctl normal) {
  SimApp app;
  sim::Millis click = 0;
  ClickAndProbe(app, normal, click, {});
  return Timeline(app.host, click);
}

// The pre-rotation of "1234": 50 ms before each of its two key-downs.
std::vector<Ev> PreRotationOf1234() {
  std::vector<Ev> out;
  Tap(out, 50);
  Tap(out, 150);
  return out;
}

TEST(KodeTimeline, DarkKombatRoadAt1234) {
  SimApp app;
  sim::Millis click = 0;
  const auto seen = ClickAndProbe(app, ctl::cmdDarkKombat1, click, {1, 1750, 3050, 5149, 5151, 5250});
  std::vector<Ev> expected = PreRotationOf1234();
  for (int i = 0; i < 6; ++i) Chord(expected, 1700 + 100 * i, "435");  // after the 1500-ms settle
  for (int i = 6; i < 8; ++i) Chord(expected, 1700 + 100 * i, "35");
  for (int i = 0; i < 5; ++i) Tap(expected, 2500 + 100 * i);  // hand-over
  for (int i = 0; i < 2; ++i) Chord(expected, 3000 + 100 * i, "435");
  for (int i = 2; i < 4; ++i) Chord(expected, 3000 + 100 * i, "4");
  for (int i = 0; i < 6; ++i) Tap(expected, 4650 + 100 * i);  // 1250-ms return wait, 6 taps
  EXPECT_EQ(Timeline(app.host, click), expected);
  EXPECT_EQ(LastInjectedKey(app.host) + 50 - click, 5250);

  const std::vector<Probe> want = {{1, "1234", true},    {1750, "1324", true}, {3050, "3124", true},
                                   {5149, "4321", true}, {5151, "", false}, {5250, "1234", false}};
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    if (!want[i].order.empty()) {
      EXPECT_EQ(seen[i].order, want[i].order) << "at " << want[i].t;
    }
    EXPECT_EQ(seen[i].script_running, want[i].script_running) << "at " << want[i].t;
  }
  EXPECT_EQ(app.form->SwapOrder, "1234");
  EXPECT_EQ(app.host.emulator().order(), "1234");
}

TEST(KodeTimeline, BalconyAt1234) {
  SimApp app;
  sim::Millis click = 0;
  const auto seen = ClickAndProbe(app, ctl::cmdBalcony1, click, {4949, 4951});
  std::vector<Ev> expected = PreRotationOf1234();
  for (int i = 0; i < 8; ++i) Chord(expected, 1700 + 100 * i, "43");
  for (int i = 0; i < 5; ++i) Tap(expected, 2500 + 100 * i);
  for (int i = 0; i < 2; ++i) Chord(expected, 3000 + 100 * i, "43");
  for (int i = 0; i < 6; ++i) Tap(expected, 4450 + 100 * i);
  EXPECT_EQ(Timeline(app.host, click), expected);
  EXPECT_EQ(LastInjectedKey(app.host) + 50 - click, 5050);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].script_running);
  EXPECT_FALSE(seen[1].script_running);
}

TEST(KodeTimeline, LongerEndWaitsStandInPlaceOfTheLastGap) {
  // Throwing Encouraged: one '3' a side, 500 ms after the right side's.
  std::vector<Ev> expected = PreRotationOf1234();
  Chord(expected, 1700, "3");
  for (int i = 0; i < 5; ++i) Tap(expected, 1800 + 100 * i);
  Chord(expected, 2300, "3");
  for (int i = 0; i < 6; ++i) Tap(expected, 2350 + 500 + 1250 + 100 * i);
  EXPECT_EQ(ClickTimeline(ctl::cmdThrowingEncouraged1), expected);
}

TEST(KodeTimeline, AKodeForP2AloneGoesFromTheSettleWaitStraightIntoTheHandOver) {
  std::vector<Ev> expected = PreRotationOf1234();
  for (int i = 0; i < 5; ++i) Tap(expected, 1700 + 100 * i);
  for (int i = 0; i < 3; ++i) Chord(expected, 2200 + 100 * i, "35");
  for (int i = 0; i < 6; ++i) Tap(expected, 2450 + 1000 + 1250 + 100 * i);
  EXPECT_EQ(ClickTimeline(ctl::cmdHalfEnergyP21), expected);
}

TEST(KodeTimeline, AKodeForP1AloneGoesFromTheHandOverStraightIntoTheReturnStep) {
  std::vector<Ev> expected = PreRotationOf1234();
  for (int i = 0; i < 3; ++i) Chord(expected, 1700 + 100 * i, "35");
  for (int i = 0; i < 5; ++i) Tap(expected, 1950 + 1000 + 100 * i);
  for (int i = 0; i < 6; ++i) Tap(expected, 3450 + 1250 + 100 * i);
  EXPECT_EQ(ClickTimeline(ctl::cmdHalfEnergyP11), expected);
}

}  // namespace
}  // namespace quillor::kodes::test

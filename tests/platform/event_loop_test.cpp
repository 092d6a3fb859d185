// The pump and the cooperative waits on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_host.h"
#include "platform/ui/form.h"

namespace quillor::ui {
namespace {

enum : TimerId { kTick, kWait50, kWait1500, kOneMs };
enum : ControlId { kButton = 1, kOther = 2 };

// A bare form with a 10 ms "tracker" timer and two wait timers whose
// Timer events only disable themselves.
class EventLoopTest : public ::testing::Test {
 protected:
  EventLoopTest() : form(host) {
    ControlDesign window;
    window.kind = ControlKind::kForm;
    window.width = 229 * kTwipsPerPixel;
    window.height = 451 * kTwipsPerPixel;
    form.AddControl(kFormId, window);
    ControlDesign button;
    button.left = 150;
    button.top = 150;
    button.width = 300;
    button.height = 300;
    form.AddControl(kButton, button);
    button.left = 1500;
    form.AddControl(kOther, button);
    form.AddTimer(kTick, "tick", 10, false);
    form.AddTimer(kWait50, "wait50", 50, false);
    form.AddTimer(kWait1500, "wait1500", 1500, false);
    form.AddTimer(kOneMs, "onems", 1, false);
    form.OnTimer(kTick, [this] { ++ticks; });
    for (TimerId t : {kWait50, kWait1500}) form.OnTimer(t, [this, t] { form.DisableTimer(t); });
  }
  void Log(const std::string& what) { log.push_back(what + "@" + std::to_string(host.Now())); }

  sim::SimHost host;
  Form form;
  int ticks = 0;
  std::vector<std::string> log;
};

TEST_F(EventLoopTest, WaitLastsItsIntervalAndKeepsOtherTimersTicking) {
  form.EnableTimer(kTick);
  form.WaitOn(kWait50);
  EXPECT_EQ(host.Now(), 50);
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(form.TimerEnabled(kWait50));
}

TEST_F(EventLoopTest, TimersNeverTickFasterThanTenMilliseconds) {
  int fast = 0;
  form.OnTimer(kOneMs, [&] { ++fast; });
  form.EnableTimer(kOneMs);
  form.RunUntil(510);
  EXPECT_EQ(fast, 51);
}

TEST_F(EventLoopTest, EnablingARunningTimerKeepsItsInterval) {
  form.EnableTimer(kTick);
  form.RunUntil(5);
  form.EnableTimer(kTick);
  form.RunUntil(10);
  EXPECT_EQ(ticks, 1);
}

TEST_F(EventLoopTest, LateTicksCoalesce) {
  // A handler that holds the thread for 1500 ms: the 10 ms timer owes
  // 150 ticks but fires once when the pump gets back to it.
  form.EnableTimer(kTick);
  form.OnClick(kButton, [this] {
    form.DisableTimer(kTick);
    form.WaitOn(kWait1500);
    form.EnableTimer(kTick);
  });
  host.Click(0, 15, 15);
  form.RunUntil(1500);
  EXPECT_EQ(ticks, 0);
  form.RunUntil(1510);
  EXPECT_EQ(ticks, 1);
}

TEST_F(EventLoopTest, OuterWaitOutlastedByANestedActionOnAnotherTimer) {
  // A 1500 ms wait during which the user clicks a button whose action takes
  // 5 s ends when that action returns.
  form.OnClick(kButton, [this] {
    Log("click");
    for (int i = 0; i < 100; ++i) form.WaitOn(kWait50);
    Log("action end");
  });
  host.Click(200, 15, 15);
  form.WaitOn(kWait1500);
  Log("outer end");
  EXPECT_EQ(log, (std::vector<std::string>{"click@200", "action end@5200", "outer end@5200"}));
}

TEST_F(EventLoopTest, NestedWaitOnTheSameTimerEndsTheOuterWaitWithIt) {
  form.OnClick(kButton, [this] {
    Log("click");
    form.WaitOn(kWait50);  // the running timer: ends at its next event
    Log("nested 1");
    form.WaitOn(kWait50);
    Log("nested 2");
  });
  host.Click(20, 15, 15);
  form.WaitOn(kWait50);
  Log("outer");
  EXPECT_EQ(log, (std::vector<std::string>{"click@20", "nested 1@50", "nested 2@100", "outer@100"}));
}

TEST_F(EventLoopTest, WaitStartedWithItsTimerAlreadyRunningEndsAtTheNextEvent) {
  form.EnableTimer(kWait50);
  form.RunUntil(30);
  form.WaitOn(kWait50);
  EXPECT_EQ(host.Now(), 50);
}

TEST_F(EventLoopTest, UnloadEndsEveryWaitAtOnceAndStopsTheTimers) {
  form.EnableTimer(kTick);
  form.OnClick(kButton, [this] {
    form.WaitOn(kWait1500);
    Log("inner end");
  });
  host.Click(100, 15, 15);
  host.At(300, [this] { form.Unload(); });
  form.WaitOn(kWait1500);
  Log("outer end");
  EXPECT_EQ(log, (std::vector<std::string>{"inner end@300", "outer end@300"}));
  const int ticks_at_unload = ticks;
  form.RunUntil(1000);
  EXPECT_EQ(ticks, ticks_at_unload);
  EXPECT_TRUE(form.unloaded());
}

TEST_F(EventLoopTest, TimersDueTogetherTickInTheOrderTheyWereEnabled) {
  // As the watcher starts the reverse fades: the last created enabled first.
  form.OnTimer(kOneMs, [this] { Log("one ms"); });
  form.OnTimer(kTick, [this] { Log("tick"); });
  form.EnableTimer(kOneMs);
  form.EnableTimer(kTick);
  form.RunUntil(10);
  EXPECT_EQ(log, (std::vector<std::string>{"one ms@10", "tick@10"}));
}

TEST_F(EventLoopTest, InputIsDispatchedBeforeTimerTicksOfTheSameMoment) {
  form.EnableTimer(kTick);
  form.OnTimer(kTick, [this] { Log("tick"); });
  form.OnClick(kButton, [this] { Log("click"); });
  host.Click(10, 15, 15);
  form.RunUntil(10);
  EXPECT_EQ(log, (std::vector<std::string>{"click@10", "tick@10"}));
}

}  // namespace
// Taps as a script types them (down, 50 ms, up, 50 ms) while the program
// stalls across the first tap's end: a wake-up up to 10 ms late keeps the
// script's beat; a later one starts the next wait afresh.
TEST_F(EventLoopTest, AWaitAfterALateWakeUpCountsFromWhenThePreviousWasDue) {
  struct Case {
    sim::Millis late;
    std::vector<sim::Millis> marks;  // key-up, next key-down, next key-up
  };
  const Case cases[] = {
      {0, {50, 100, 150}},
      {3, {53, 100, 150}},
      {10, {60, 100, 150}},
      {11, {61, 111, 161}},
      {30, {80, 130, 180}},
  };
  for (const Case& c : cases) {
    sim::SimHost h;
    Form f(h);
    f.AddTimer(kWait50, "wait50", 50, false);
    f.OnTimer(kWait50, [&] { f.DisableTimer(kWait50); });
    if (c.late > 0) h.Stall(40, 10 + c.late);  // hangs from 40 past the tick due at 50
    std::vector<sim::Millis> marks;
    f.WaitOn(kWait50);
    marks.push_back(h.Now());
    f.WaitOn(kWait50);
    marks.push_back(h.Now());
    f.WaitOn(kWait50);
    marks.push_back(h.Now());
    EXPECT_EQ(marks, c.marks) << "late " << c.late;
  }
}

// While a wait runs, frames are drawn, but not in its last 15 ms nor when
// it is over: the key the script sends next goes out before the drawing.
TEST_F(EventLoopTest, AWaitDrawsNothingJustBeforeItsEnd) {
  host.set_shows_frames(true);
  ASSERT_TRUE(form.Create("bare", nullptr));
  form.OnTimer(kTick, [this] { form.SetVisible(kButton, !form.Visible(kButton)); });
  form.EnableTimer(kTick);
  const int before = host.frames_presented();
  // The new window's first frame at 0, then after the ticks at 10, 20 and
  // 30; none after those at 40 and 50.
  form.WaitOn(kWait50);
  EXPECT_EQ(host.Now(), 50);
  EXPECT_EQ(host.frames_presented() - before, 4);
  form.PumpOnce();  // the frame held back
  EXPECT_EQ(host.frames_presented() - before, 5);
}

}  // namespace quillor::ui

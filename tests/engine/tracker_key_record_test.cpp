// The tracker against a host whose key state is not one steady picture:
// an asynchronous state that trails the record of presses, and keys that
// move between two of the tracker's calls to the host.
#include <gtest/gtest.h>

#include <string>

#include "engine_helpers.h"

namespace quillor {
namespace {

using platform::kVkF5;
using sim::SimHost;
using testing::InStep;
using testing::SimApp;

constexpr int kTaps = 300;

struct LagCase {
  const char* name;
  sim::Millis lag;
  bool tells_key_activity;
};

// Taps of 60 ms down and 60 ms up, each started a few ms off the last
// one's beat so that presses meet every phase of the 10-ms tick. A state
// trailing the press count once made a press step twice (order one
// ahead of the game's).
TEST(TrackerKeyRecord, ALaggingKeyStateStepsTheOrderOncePerPress) {
  const LagCase cases[] = {
      {"no lag", 0, true},
      {"20 ms", 20, true},
      {"50 ms", 50, true},
      {"50 ms, looking every tick", 50, false},
      {"120 ms, looking every tick", 120, false},
  };
  for (const LagCase& c : cases) {
    SimApp app;
    app.host.set_async_state_lag(c.lag);
    app.host.set_tells_key_activity(c.tells_key_activity);
    app.StartGame();
    sim::Millis at = 1000;
    for (int i = 1; i <= kTaps; ++i) {
      app.host.UserTap(at, kVkF5, 60);
      at += 120 + (i * 7) % 11;
    }
    app.RunUntil(at + 500);
    EXPECT_EQ(app.host.emulator().order(), std::string(engine::SwapOrderRing[kTaps % 13])) << c.name;
    EXPECT_TRUE(InStep(app, app.host.emulator().order())) << c.name;
  }
}

// Where in a tick a key goes down: after the activity mark was read, or
// after the tracker looked at F5 or at F3. The tracker may then sleep,
// but the move must wake its next tick, which steps the order.
TEST(TrackerKeyRecord, AKeyMovingBetweenTwoCallsStepsOnTheNextTick) {
  struct Case {
    const char* name;
    SimHost::KeyCall after;
    int key;
  };
  const Case cases[] = {
      {"after the activity mark", SimHost::KeyCall::kKeyActivity, 0},
      {"after the look at F5", SimHost::KeyCall::kTakeKeyPresses, kVkF5},
      {"after the look at F3", SimHost::KeyCall::kTakeKeyPresses, platform::kVkF3},
  };
  for (const Case& c : cases) {
    SimApp app;
    app.StartGame();
    app.RunUntil(1000);
    // Another key wakes the dozing tracker; F5 goes down inside its tick.
    bool armed = false;
    sim::Millis pressed_at = -1;
    app.host.At(1003, [&] { armed = true; });
    app.host.UserTap(1003, platform::kVk1, 30);
    app.host.OnKeyCall([&](SimHost::KeyCall call, int key) {
      if (!armed || call != c.after || key != c.key) return;
      armed = false;
      pressed_at = app.host.Now();
      app.host.UserKeyNow(kVkF5, /*up=*/false);
    });
    app.host.UserKeyUp(1600, kVkF5);
    // The tracker ticks at 1010 and 1020; the '1' comes up only at 1033.
    app.RunUntil(1020);
    ASSERT_GE(pressed_at, 1003) << c.name;
    ASSERT_LE(pressed_at, 1010) << c.name;
    EXPECT_TRUE(InStep(app, "1243")) << c.name << " (pressed at " << pressed_at << ")";
    app.RunUntil(2000);
    EXPECT_TRUE(InStep(app, "1243")) << c.name;
  }
}

}  // namespace
}  // namespace quillor

// The tracker after a stall of the program: every F5 press the game took
// in the meantime is one step, a held F5 is still one.
#include <gtest/gtest.h>

#include <vector>

#include "engine_helpers.h"

namespace quillor {
namespace {

using platform::kVkF5;
using testing::InStep;
using testing::SimApp;

constexpr sim::Millis kStall = 1000;  // the program hangs 300 ms from here

struct Press {
  sim::Millis down;  // relative to kStall
  sim::Millis up;
};

struct StallCase {
  const char* name;
  std::vector<Press> presses;
  const char* order_after;
};

const StallCase kCases[] = {
    {"three taps inside the stall", {{40, 90}, {140, 190}, {240, 280}}, "1432"},
    {"two quick taps between two ticks", {{310, 312}, {314, 316}}, "1324"},
    {"held from before the stall to after it", {{-100, 500}}, "1243"},
    {"held, released and pressed again inside the stall", {{-100, 100}, {150, 600}}, "1324"},
    {"a tap just before and one inside", {{-30, -5}, {100, 150}}, "1324"},
};

TEST(TrackerStall, EveryPressTheGameTookIsOneStep) {
  for (const StallCase& c : kCases) {
    SCOPED_TRACE(c.name);
    SimApp app;
    app.StartGame();
    app.host.Stall(kStall, 300);
    for (const Press& p : c.presses) {
      app.host.UserKeyDown(kStall + p.down, kVkF5);
      app.host.UserKeyUp(kStall + p.up, kVkF5);
    }
    app.RunUntil(kStall + 1000);
    EXPECT_TRUE(InStep(app, c.order_after));
  }
}

}  // namespace
}  // namespace quillor

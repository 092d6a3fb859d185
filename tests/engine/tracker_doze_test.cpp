// On a host that tells when keys move, the tracker sleeps between them;
// what it shows must be what it shows looking every 10 ms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_helpers.h"

namespace quillor {
namespace {

using platform::kVkF3;
using platform::kVkF5;
using testing::ShownOrder;
using testing::SimApp;

constexpr sim::Millis kEnd = 30000;

// The user's keys and the world around them, from 1 s on.
void Script(SimApp& app) {
  sim::SimHost& h = app.host;
  h.UserTap(1003, kVkF5);
  h.UserTap(1207, kVkF5, 3);  // shorter than a tick
  h.UserTap(1400, kVkF5, 2);  // two presses between two ticks
  h.UserTap(1404, kVkF5, 2);
  h.UserTap(1600, kVkF5, 600);  // held
  h.UserTap(2500, kVkF3, 30);
  h.UserTap(2801, kVkF5);
  h.Stall(3000, 300);  // taps while the program hangs
  h.UserTap(3050, kVkF5, 50);
  h.UserTap(3150, kVkF5, 50);
  h.CloseGame(3500);
  h.UserTap(3600, kVkF5, 1200);  // held while the game comes back
  h.OpenGame(4000);
  h.UserTap(5000, kVkF3, 400);  // F3 held, F5 tapped inside
  h.UserTap(5100, kVkF5);
  app.HoverAndClick(6000, ctl::cmdDarkKombat1);
  app.HoverAndClick(18000, ctl::cmdMileena1);
  h.UserTap(28999, kVkF5);
}

struct Moment {
  sim::Millis time;
  std::string order;
  std::string shown;
  bool operator==(const Moment&) const = default;
};

std::vector<Moment> Timeline(bool host_tells_keys) {
  SimApp app;
  app.host.set_tells_key_activity(host_tells_keys);
  app.StartGame();
  Script(app);
  // Looked at every millisecond from inside the world, so also while a
  // script runs.
  std::vector<Moment> timeline;
  for (sim::Millis t = 900; t <= kEnd; ++t) {
    app.host.At(t, [&app, &timeline] {
      Moment m{app.host.Now(), app.form->SwapOrder, ShownOrder(app)};
      if (timeline.empty() || m.order != timeline.back().order || m.shown != timeline.back().shown) {
        timeline.push_back(m);
      }
    });
  }
  app.RunUntil(kEnd);
  return timeline;
}

std::string Print(const std::vector<Moment>& timeline) {
  std::string out;
  for (const Moment& m : timeline) out += std::to_string(m.time) + " " + m.order + " " + m.shown + "\n";
  return out;
}

TEST(TrackerDoze, ShowsWhatLookingEveryTickShows) {
  const std::vector<Moment> every_tick = Timeline(false);
  const std::vector<Moment> dozing = Timeline(true);
  EXPECT_EQ(Print(dozing), Print(every_tick));
  EXPECT_GT(every_tick.size(), 30u);  // the script really moved the order
}

// Idle, only the game-window watcher's half-second beat wakes the
// program; a tap after a minute still steps the order on the next tick.
TEST(TrackerDoze, AnIdleMinuteWakesTheProgramTwiceASecond) {
  SimApp app;
  app.StartGame();
  app.RunUntil(1000);
  const int waits = app.host.waits();
  app.RunUntil(61000);
  EXPECT_LE(app.host.waits() - waits, 2 * 60 + 1);
  const std::string before = app.form->SwapOrder;
  app.host.UserTap(61003, kVkF5);
  app.RunUntil(61009);
  EXPECT_EQ(app.form->SwapOrder, before);
  app.RunUntil(61010);
  EXPECT_NE(app.form->SwapOrder, before);
}

}  // namespace
}  // namespace quillor

// Thousands of random, overlapping actions of a person at the window, with
// the user's own F5 and F3 presses and the game closing now and then: no
// crash, no key left down, and the tracker stays with the game's true order
// whenever the user's own presses reached the game where the tracker can
// see them (it polls every 10 ms).
#include <gtest/gtest.h>

#include <random>

#include "engine_helpers.h"
#include "person.h"

namespace quillor::engine {
namespace {

using platform::kVkF3;
using platform::kVkF5;
using testing::Person;
using testing::SimApp;

// F5 presses that reached the game since `since` where the tracker cannot
// tell them: within a tick or two after an F5 release (two presses merge
// into one held key), or while F3 was down or had just been released (the
// reset's latch). Each can cost the tracker one step, never add one.
int UnseeablePresses(const sim::SimHost& host, sim::Millis since) {
  int count = 0;
  bool f5_down = false, f3_down = false;
  sim::Millis f5_up_at = -1000, f3_up_at = -1000;
  for (const auto& k : host.key_log()) {
    if (k.window != sim::SimHost::kGameWindow) continue;
    if (k.key == kVkF3) {
      if (k.up && f3_down) f3_up_at = k.time;
      f3_down = !k.up;
    }
    if (k.key != kVkF5) continue;
    if (k.up) {
      if (f5_down) f5_up_at = k.time;
      f5_down = false;
      continue;
    }
    if (!f5_down && k.time >= since && (k.time - f5_up_at < 20 || f3_down || k.time - f3_up_at < 20)) ++count;
    f5_down = true;
  }
  return count;
}

// Tells the window the game's true order on the Options page, as a person
// does when the display has drifted.
void Resync(SimApp& app) {
  const sim::Millis t = app.host.Now() + 600;
  app.ui().Show(ctl::frmOptions);
  app.ClickOn(t, ctl::Text1);
  app.host.Type(t + 5, app.host.emulator().order());
  app.MoveOnto(t + 10, ctl::cmdUpdate1);
  app.ClickOn(t + 15, ctl::cmdUpdate2);
  app.RunUntil(t + 20);
}

TEST(Soak, OverlappingActionsAndUserKeysNeverCrashNorHoldAKeyNorLoseTheOrder) {
  SimApp app;
  Person person(app);
  app.StartGame();
  std::mt19937 rng(20261214);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int actions = 0, checks = 0, unseeable = 0;
  sim::Millis checked_at = app.host.Now();
  for (int burst = 0; burst < 400; ++burst) {
    sim::Millis at = app.host.Now() + 10;
    if (pick(40) == 0) {  // the game goes away for a while, alone in its burst
      app.host.CloseGame(at);
      app.host.OpenGame(at + 1100 + pick(2000));
      app.RunUntil(at + 4000);
      checked_at = app.host.Now();
      continue;
    }
    for (int n = 1 + pick(10); n > 0; --n, ++actions) {
      at += 20 + pick(400);
      switch (pick(12)) {
        case 0:
        case 1:
        case 2: person.ClickWinner(at, pick(2) == 0); break;
        case 3: person.ClickSwitch(at, 2 + pick(3)); break;
        case 4: person.ToggleTeamMode(at); break;
        case 5: person.Kode(at, pick(2) == 0); break;
        case 6:
        case 7: app.host.UserTap(at, kVkF5, 20 + pick(150)); break;
        case 8:
          if (pick(3) == 0) app.host.UserTap(at, kVkF3, 20 + pick(60));
          break;
        case 9: app.host.UserTap(at, kVkF5, 2 + pick(5)); break;  // shorter than a tick
        case 10: app.MoveOnto(at, pick(2) ? ctl::Left1234 : ctl::cmd1Right1); break;
        case 11:
          for (int p = 2; p <= 4; ++p) SetSelected(*app.form, p, true);
          break;
      }
    }
    app.RunUntil(at + 200);
    app.RunUntil(app.host.Now() + 600);  // the last user key is up, the watcher has looked

    ASSERT_FALSE(app.ui().unloading()) << "burst " << burst;
    ASSERT_FALSE(app.host.AnyInjectedKeyDown()) << "burst " << burst;
    ASSERT_FALSE(app.form->link.HoldingAny());
    ASSERT_FALSE(app.form->ScriptRunning) << "burst " << burst;
    ++checks;
    const std::string truth = app.host.emulator().order();
    if (app.form->SwapOrder != truth || testing::ShownOrder(app) != truth) {
      ASSERT_EQ(testing::ShownOrder(app), app.form->SwapOrder);
      const int missed = (platform::SwapOrderIndex(truth) - platform::SwapOrderIndex(app.form->SwapOrder) + 13) % 13;
      ASSERT_LE(missed, UnseeablePresses(app.host, checked_at))
          << "burst " << burst << ": game " << truth << ", tracked " << app.form->SwapOrder;
      ++unseeable;
      Resync(app);
      ASSERT_TRUE(testing::InStep(app, truth));
    }
    checked_at = app.host.Now();
  }
  EXPECT_GT(actions, 1500);
  EXPECT_GT(testing::F5Downs(app.host), 3000);
  EXPECT_LT(unseeable * 5, checks);
}

}  // namespace
}  // namespace quillor::engine

// The game-window watcher turns the unlocked portraits back to the emblem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fade_support.h"
#include "unlock_support.h"

namespace quillor::testing {
namespace {

using fighters::kSecretFighters;
using fighters::SecretFighter;

TEST(ReverseFade, TheWatcherTurnsEveryUnlockedPortraitBack) {
  UnlockApp app;
  sim::Millis t = kQuietTime;
  for (const SecretFighter& f : kSecretFighters) t = app.RunClick(app.Click(t, f)) + 1000;
  for (const SecretFighter& f : kSecretFighters) ASSERT_EQ(app.Percent(f), 100) << f.name;
  // The game closes; the watcher's next tick is on its 500-ms beat.
  app.host.CloseGame(t + 123);
  const sim::Millis tick = (t + 123) / 500 * 500 + 500;
  std::vector<std::vector<int>> seen(3);
  for (size_t i = 0; i < 3; ++i) RecordPercents(app, kSecretFighters[i], tick, 14, seen[i]);
  app.RunUntil(tick - 1);
  for (const SecretFighter& f : kSecretFighters) EXPECT_FALSE(app.ui().TimerEnabled(f.reverse_timer));
  app.RunUntil(tick);
  for (const SecretFighter& f : kSecretFighters) EXPECT_TRUE(app.ui().TimerEnabled(f.reverse_timer)) << f.name;
  app.RunUntil(tick + 1000);
  for (size_t i = 0; i < 3; ++i) {
    const SecretFighter& f = kSecretFighters[i];
    EXPECT_EQ(seen[i], kReverseFrames) << f.name;
    EXPECT_EQ(Slot(app.ui(), f), Emblem(app.ui(), f)) << f.name;
    EXPECT_FALSE(app.ui().TimerEnabled(f.reverse_timer));
  }
  // With the game back, the next click fades in again with the sound.
  app.host.OpenGame(tick + 1100);
  app.RunUntil(tick + 1600);
  const sim::Millis click = app.Click(tick + 1600, kSecretFighters[1]);
  app.RunClick(click);
  EXPECT_EQ(SoundsAt(app.host, click).size(), 1u);
  EXPECT_EQ(app.Percent(kSecretFighters[1]), 100);
}

TEST(ReverseFade, TheThreeReverseFadesTickInTheOrderTheWatcherStartsThem) {
  UnlockApp app;
  sim::Millis t = kQuietTime;
  for (const SecretFighter& f : kSecretFighters) t = app.RunClick(app.Click(t, f)) + 1000;
  std::vector<std::string> order;
  for (const SecretFighter& f : kSecretFighters) {
    ui::Handler fade = app.ui().timer(f.reverse_timer).on_timer;
    app.ui().OnTimer(f.reverse_timer, [&order, fade, name = std::string(f.name)] {
      order.push_back(name);
      fade();
    });
  }
  app.host.CloseGame(t);
  app.RunUntil(t + 1000);
  ASSERT_EQ(order.size(), 3u * 14u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
            (std::vector<std::string>{"Ermac", "Mileena", "SubZero"}));
}

TEST(ReverseFade, AForwardFadeRunsOnWhenTheGameGoesAndTurnsBackAtTheNextTick) {
  UnlockApp app;
  const SecretFighter& ermac = kSecretFighters[1];
  // The fade ticks from 9922 to 10052; the game goes at 9950, the watcher
  // looks at 10000 (Ermac at 56) and at 10500.
  const sim::Millis click = app.Click(9910, ermac);
  ASSERT_EQ(click, 9912);
  app.host.CloseGame(9950);
  std::vector<int> forward;
  RecordPercents(app, ermac, click, 15, forward);
  std::vector<int> reverse;
  RecordPercents(app, ermac, 10500, 14, reverse);
  bool reverse_at_10000 = true;
  app.host.At(10001, [&] { reverse_at_10000 = app.ui().TimerEnabled(ermac.reverse_timer); });
  app.RunClick(click);
  app.RunUntil(11000);
  std::vector<int> want = kForwardFrames;
  want.push_back(100);
  EXPECT_EQ(forward, want);
  EXPECT_FALSE(reverse_at_10000);
  EXPECT_EQ(reverse, kReverseFrames);
  EXPECT_EQ(Slot(app.ui(), ermac), Emblem(app.ui(), ermac));
}

}  // namespace
}  // namespace quillor::testing

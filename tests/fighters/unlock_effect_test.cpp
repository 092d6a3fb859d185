// The unlock effect: the forward fade and the fighter's sound, only while
// the game runs and the fighter is locked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fade_support.h"
#include "platform/resources.h"
#include "unlock_support.h"

namespace quillor::testing {
namespace {

using fighters::kSecretFighters;
using fighters::SecretFighter;

TEST(UnlockEffect, OnlyWhileTheGameRunsAndTheFighterIsLocked) {
  struct Case {
    bool game;
    std::int16_t percent;
    bool effect;
  };
  const Case cases[] = {{true, 0, true}, {true, 100, false}, {true, 49, false}, {false, 0, false}};
  for (const SecretFighter& f : kSecretFighters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + (c.game ? " game running" : " no game") + ", percent " +
                   std::to_string(c.percent));
      UnlockApp app;
      if (!c.game) {
        app.host.CloseGame(100);
        app.RunUntil(1000);
        ASSERT_FALSE(app.form->GameRunning);
      }
      app.form.get()->*f.percent = c.percent;
      const sim::Millis click = app.Click(kQuietTime, f);
      bool fading = false;
      app.host.At(click + 1, [&] { fading = app.ui().TimerEnabled(f.forward_timer); });
      app.RunClick(click);
      EXPECT_EQ(fading, c.effect);
      const auto sounds = SoundsAt(app.host, click);
      ASSERT_EQ(sounds.size(), c.effect ? 1u : 0u);
      if (c.effect) {
        EXPECT_EQ(sounds[0].bytes, SoundBytes(f));
        EXPECT_TRUE(sounds[0].played);
      }
      EXPECT_EQ(app.Percent(f), c.effect ? 100 : c.percent);
      if (!c.game) {
        EXPECT_TRUE(app.host.InjectedKeys().empty()) << "no key goes out without the game window";
        EXPECT_FALSE(app.form->ScriptRunning);
      }
    }
  }
}

TEST(UnlockEffect, ForwardFadeRunsInsideTheScriptsWaits) {
  for (const SecretFighter& f : kSecretFighters) {
    UnlockApp app;
    const sim::Millis click = app.Click(kQuietTime, f);
    std::vector<int> seen;
    RecordPercents(app, f, click, 15, seen);
    app.RunClick(click);
    std::vector<int> want = kForwardFrames;
    want.push_back(100);
    EXPECT_EQ(seen, want) << f.name;
    EXPECT_EQ(Slot(app.ui(), f), Portrait(app.ui(), f)) << f.name;
  }
}

TEST(UnlockEffect, ASoundWhileAnotherPlaysIsDroppedButTheFadeStarts) {
  UnlockApp app;
  const SecretFighter& mileena = kSecretFighters[0];
  const SecretFighter& ermac = kSecretFighters[1];
  const sim::Millis first = app.Click(kQuietTime, mileena);
  // Ermac's button, clicked 300 ms into Mileena's script.
  const sim::Millis second = app.Click(first + 300, ermac);
  app.RunClick(first);
  ASSERT_EQ(SoundsAt(app.host, first).size(), 1u);
  EXPECT_TRUE(SoundsAt(app.host, first)[0].played);
  ASSERT_EQ(SoundsAt(app.host, second).size(), 1u);
  EXPECT_EQ(SoundsAt(app.host, second)[0].bytes, SoundBytes(ermac));
  EXPECT_FALSE(SoundsAt(app.host, second)[0].played);
  EXPECT_EQ(app.Percent(mileena), 100);
  EXPECT_EQ(app.Percent(ermac), 100);
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
}

TEST(UnlockEffect, ASecondClickBeforeTheFirstTickMakesOneFade) {
  UnlockApp app;
  const SecretFighter& subzero = kSecretFighters[2];
  const sim::Millis click = app.Click(kQuietTime, subzero);
  // 5 ms later, 9 pixels to the right: a second click, not a double-click.
  app.host.Click(click + 5, app.CenterX(subzero.normal) + 10, app.CenterY(subzero.normal));
  std::vector<int> seen;
  RecordPercents(app, subzero, click, 15, seen);
  app.RunClick(click);
  std::vector<int> want = kForwardFrames;
  want.push_back(100);
  EXPECT_EQ(seen, want);
  ASSERT_EQ(SoundsAt(app.host, click + 5).size(), 1u);
  EXPECT_FALSE(SoundsAt(app.host, click + 5)[0].played);
}

TEST(UnlockEffect, AClickDuringAReverseFadeStartsNoForwardFade) {
  UnlockApp app;
  const SecretFighter& mileena = kSecretFighters[0];
  // A reverse fade under way while the game runs, at 93 when the click
  // comes.
  app.RunUntil(kQuietTime - 30);
  app.form.get()->*mileena.percent = 100;
  app.ui().EnableTimer(mileena.reverse_timer);
  const sim::Millis click = app.Click(kQuietTime - 17, mileena);
  int at_click = -1;
  app.host.At(click, [&] { at_click = app.Percent(mileena); });
  app.RunClick(click);
  EXPECT_EQ(at_click, 93);
  EXPECT_TRUE(SoundsAt(app.host, click).empty());
  EXPECT_EQ(app.Percent(mileena), 0);
  EXPECT_EQ(Slot(app.ui(), mileena), Emblem(app.ui(), mileena));
  const sim::Millis again = app.Click(app.host.Now() + 100, mileena);
  app.RunClick(again);
  EXPECT_EQ(SoundsAt(app.host, again).size(), 1u);
  EXPECT_EQ(app.Percent(mileena), 100);
}

}  // namespace
}  // namespace quillor::testing

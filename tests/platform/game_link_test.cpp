// Key injection, the game window and what keeps keys from going astray.
#include <gtest/gtest.h>

#include "engine/keys.h"
#include "support/sim_app.h"

namespace quillor {
namespace {

using sim::SimHost;
using testing::SimApp;

using platform::kVk3;
using platform::kVk4;
using platform::kVk5;
using platform::kVkF5;

std::vector<SimHost::KeyRecord> Injected(const SimApp& app) { return app.host.InjectedKeys(); }

TEST(GameLinkTest, TapHoldsTheKeyFiftyMillisecondsAndLeavesItUpFiftyMore) {
  SimApp app;
  app.StartGame();
  const sim::Millis start = app.host.Now();
  engine::TapKey(*app.form, kVkF5);
  engine::TapKey(*app.form, kVkF5);
  const auto keys = Injected(app);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].time, start);
  EXPECT_FALSE(keys[0].up);
  EXPECT_EQ(keys[1].time, start + 50);
  EXPECT_TRUE(keys[1].up);
  EXPECT_EQ(keys[2].time, start + 100);
  EXPECT_EQ(app.host.Now(), start + 200);
  EXPECT_EQ(keys[0].window, SimHost::kGameWindow);
  EXPECT_EQ(app.host.emulator().order(), "1324");
}

TEST(GameLinkTest, WithoutTheGameWindowNoKeyGoesOutAndTheTimingStays) {
  SimApp app;
  app.host.FocusDecoy(0);  // an editor has the focus and the game is not running
  app.RunUntil(600);
  engine::RaiseGameWindow(*app.form);
  engine::TapKey(*app.form, kVkF5);
  engine::TapKey(*app.form, kVk4);
  EXPECT_TRUE(Injected(app).empty());
  EXPECT_EQ(app.host.Now(), 800);
  EXPECT_EQ(app.host.focus(), SimHost::kDecoyWindow);
}

TEST(GameLinkTest, TheGameWindowVanishingMidTapStillReleasesTheKey) {
  SimApp app;
  app.StartGame();
  app.host.CloseGame(app.host.Now() + 20);
  engine::TapKey(*app.form, kVkF5);
  engine::TapKey(*app.form, kVkF5);
  const auto keys = Injected(app);
  ASSERT_EQ(keys.size(), 2u);  // the first tap's down and its up; nothing after
  EXPECT_FALSE(keys[0].up);
  EXPECT_TRUE(keys[1].up);
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
}

TEST(GameLinkTest, AKeyHeldByTheOuterScriptStaysDownThroughANestedAction) {
  SimApp app;
  app.StartGame();
  const sim::Millis start = app.host.Now();
  // A nested action: a click whose handler taps F5 three times.
  app.ui().Show(ctl::cmdDarkKombat2);
  app.ui().OnClick(ctl::cmdDarkKombat2, [&] {
    for (int i = 0; i < 3; ++i) engine::TapKey(*app.form, kVkF5);
  });
  app.ClickOn(start + 20, ctl::cmdDarkKombat2);
  engine::SendKeyDown(*app.form, kVk4);
  engine::Sleep50(*app.form);  // the nested action runs inside this wait
  EXPECT_TRUE(app.host.KeyDown(kVk4));
  engine::SendKeyUp(*app.form, kVk4);
  // The nested first wait ends at the running timer's next event (550).
  EXPECT_EQ(app.host.Now(), start + 300);
  EXPECT_EQ(app.host.emulator().order(), "1432");
}

TEST(GameLinkTest, ClosingTheWindowInTheMiddleOfAChordReleasesEveryKey) {
  SimApp app;
  app.StartGame();
  const sim::Millis start = app.host.Now();
  app.host.At(start + 20, [&] { app.ui().Unload(); });
  for (int key : {kVk4, kVk3, kVk5}) engine::SendKeyDown(*app.form, key);
  engine::Sleep50(*app.form);
  EXPECT_EQ(app.host.Now(), start + 20);  // the wait returned at the close
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  // The script runs on to its end but presses nothing more.
  for (int key : {kVk4, kVk3, kVk5}) engine::SendKeyUp(*app.form, key);
  engine::TapKey(*app.form, kVkF5);
  EXPECT_EQ(Injected(app).size(), 6u);
  EXPECT_TRUE(app.ui().unloaded());
}

}  // namespace
}  // namespace quillor

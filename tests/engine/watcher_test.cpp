// The game-window watcher: GameRunning, "1234" while the game is away, the
// once-only reset after it went away, and the reverse-fade hooks.
#include <gtest/gtest.h>

#include "engine/player_switches.h"
#include "engine_helpers.h"

namespace quillor {
namespace {

using testing::InStep;
using testing::ShownNumbers;
using testing::SimApp;

TEST(Watcher, WithoutTheGameNothingRunsAndNoResetHappens) {
  SimApp app;
  testing::Select(app, engine::kAllPlayers);
  app.RunUntil(3000);
  EXPECT_FALSE(app.form->GameRunning);
  EXPECT_EQ(engine::Selection(*app.form), engine::kAllPlayers);
  EXPECT_EQ(testing::ShownOrder(app), "1234");
}

TEST(Watcher, TheGameIsSeenWithinHalfASecondAndPressesCountFromTheFirstOrder) {
  SimApp app;
  app.host.OpenGame(1200);
  app.RunUntil(1499);
  EXPECT_FALSE(app.form->GameRunning);
  app.RunUntil(1500);
  EXPECT_TRUE(app.form->GameRunning);
  app.host.UserTap(1600, platform::kVkF5);
  app.RunUntil(1800);
  EXPECT_TRUE(InStep(app, "1243"));
}

TEST(Watcher, TheGameClosingResetsThePlayOnceButKeepsTheSavedOrder) {
  SimApp app;
  app.StartGame();
  testing::MidMatch(app);
  Form1& f = *app.form;
  app.host.CloseGame(700);
  app.RunUntil(1000);
  EXPECT_FALSE(f.GameRunning);
  EXPECT_EQ(f.SwapOrder, "1234");
  EXPECT_EQ(testing::ShownOrder(app), "1234");
  EXPECT_EQ(ShownNumbers(app), "12");
  EXPECT_EQ(engine::Selection(f), engine::kPlayer1 | engine::kPlayer2);
  EXPECT_FALSE(f.True2on2Enabled);
  EXPECT_TRUE(app.ui().Visible(ctl::chkTrue2on2Unchecked));
  EXPECT_FALSE(app.ui().Visible(ctl::chkTrue2on2Checked));
  EXPECT_FALSE(app.ui().TimerEnabled(tmrFullAuto));
  EXPECT_FALSE(f.Player1HasLost || f.Player2HasLost || f.Player3HasLost || f.Player4HasLost);
  EXPECT_EQ(f.Round + f.Team1 + f.Team2 + f.P1Lost + f.P2Lost, 0);
  EXPECT_FALSE(f.SwapArmed || f.LossArmed || f.ScriptRunning || f.GameWasRunning);
  EXPECT_TRUE(f.IdleReturnArmed);
  EXPECT_EQ(f.SavedSwapOrder, "2431");

  // Still away: "1234" shown every tick, the reset not repeated.
  testing::Select(app, engine::kAllPlayers);
  app.ui().Show(ctl::Left4321);
  app.RunUntil(1500);
  EXPECT_EQ(engine::Selection(f), engine::kAllPlayers);
  EXPECT_EQ(testing::ShownOrder(app), "1234");

  // Back again: play starts from "1234".
  app.host.OpenGame(1600);
  app.host.UserTap(2100, platform::kVkF5);
  app.RunUntil(2300);
  EXPECT_TRUE(InStep(app, "1243"));
}

TEST(Watcher, TheWinnerButtonsAreLeftAsTheyAre) {
  SimApp app;
  app.StartGame();
  testing::SetOrder(app, "3124");
  app.ui().Show(ctl::cmd3Left);
  app.host.CloseGame(600);
  app.RunUntil(1000);
  EXPECT_EQ(ShownNumbers(app), "12");
  EXPECT_TRUE(app.ui().Visible(ctl::cmd3Left));
}

TEST(Watcher, OpenAndClosedBetweenTwoTicksGoesUnnoticed) {
  SimApp app;
  app.StartGame();
  testing::Select(app, engine::kAllPlayers);
  app.host.CloseGame(1100);
  app.host.OpenGame(1300);
  app.RunUntil(2000);
  EXPECT_TRUE(app.form->GameRunning);
  EXPECT_EQ(engine::Selection(*app.form), engine::kAllPlayers);
}

TEST(Watcher, EveryTickWithoutTheGameStartsTheReverseFadeOfEachFullPortrait) {
  SimApp app;
  app.StartGame();
  Form1& f = *app.form;
  f.ErmacPercent = 100;
  f.MileenaPercent = 86;  // still fading in
  f.SubZeroPercent = 0;
  app.host.CloseGame(600);
  app.RunUntil(1000);
  EXPECT_TRUE(app.ui().TimerEnabled(tmrErmacTrans2));
  EXPECT_FALSE(app.ui().TimerEnabled(tmrMileenaTrans2));
  EXPECT_FALSE(app.ui().TimerEnabled(tmrSubZeroTrans2));
  f.MileenaPercent = 100;  // her forward fade has ended
  app.RunUntil(1500);
  EXPECT_TRUE(app.ui().TimerEnabled(tmrMileenaTrans2));
  EXPECT_FALSE(app.ui().TimerEnabled(tmrSubZeroTrans2));
}

}  // namespace
}  // namespace quillor

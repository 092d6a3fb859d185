// The true 2 on 2 switch: on (game running, four players) it presses to the
// base order 1324 and starts the full-auto tracker; off it presses to 1234.
#include "engine/team_mode.h"

#include <gtest/gtest.h>

#include "engine_helpers.h"

namespace quillor::engine {
namespace {

using testing::F5Downs;
using testing::InStep;
using testing::SimApp;

struct Game {
  SimApp app;
  explicit Game(const std::string& order, Players players = kAllPlayers) {
    app.StartGame();
    testing::SetOrder(app, order);
    testing::Select(app, players);
    app.ui().Show(ctl::frmOptions);
  }
  void Click(Ctl picture) {
    const sim::Millis t = app.host.Now() + 10;
    app.ClickOn(t, picture);
    app.RunUntil(t + 5);
    app.RunUntil(app.host.Now() + 20);
  }
  bool On() {
    const bool on = app.form->True2on2Enabled;
    EXPECT_EQ(app.ui().Visible(ctl::chkTrue2on2Checked), on);
    EXPECT_EQ(app.ui().Visible(ctl::chkTrue2on2Unchecked), !on);
    EXPECT_EQ(app.ui().TimerEnabled(tmrFullAuto), on);
    return on;
  }
};

int Steps(std::string_view from, std::string_view to) {
  return (platform::SwapOrderIndex(to) - platform::SwapOrderIndex(from) + 13) % 13;
}

TEST(TeamMode, SwitchingOnAndOffPressesFromEveryOrder) {
  for (std::string_view order : SwapOrderRing) {
    SCOPED_TRACE(std::string(order));
    Game g{std::string(order)};
    g.Click(ctl::chkTrue2on2Unchecked);
    EXPECT_TRUE(g.On());
    EXPECT_EQ(F5Downs(g.app.host), Steps(order, kBaseOrder));
    EXPECT_TRUE(InStep(g.app, kBaseOrder));
    EXPECT_EQ(g.app.form->SavedSwapOrder, order);
    // Off from wherever the order is now, here and one step on.
    testing::SetOrder(g.app, std::string(order));
    const sim::Millis t = g.app.host.Now();
    g.Click(ctl::chkTrue2on2Checked);
    EXPECT_FALSE(g.On());
    EXPECT_EQ(F5Downs(g.app.host, t), Steps(order, "1234"));
    EXPECT_TRUE(InStep(g.app, "1234"));
  }
}

TEST(TeamMode, OnNeedsTheGameAndFourPlayers) {
  Game three("1234", kPlayer1 | kPlayer2 | kPlayer3);
  three.Click(ctl::chkTrue2on2Unchecked);
  EXPECT_FALSE(three.On());
  EXPECT_EQ(F5Downs(three.app.host), 0);

  SimApp away;
  away.RunUntil(600);
  testing::Select(away, kAllPlayers);
  away.ui().Show(ctl::frmOptions);
  away.ClickOn(700, ctl::chkTrue2on2Unchecked);
  away.RunUntil(800);
  EXPECT_FALSE(away.form->True2on2Enabled);
  EXPECT_TRUE(away.ui().Visible(ctl::chkTrue2on2Unchecked));
  EXPECT_TRUE(away.host.key_log().empty());
}

TEST(TeamMode, OffClearsTheRoundButKeepsLossArmedAndTheIdleReturn) {
  Game g("2431");
  g.Click(ctl::chkTrue2on2Unchecked);
  Form1& f = *g.app.form;
  f.Round = 2, f.Team1 = 1, f.Team2 = 1, f.P1Lost = 1, f.P2Lost = 2;
  f.SwapArmed = f.LossArmed = true;
  f.IdleReturnArmed = false;
  const sim::Millis t = g.app.host.Now();
  g.Click(ctl::chkTrue2on2Checked);
  EXPECT_EQ(F5Downs(g.app.host, t), 11);  // 1324 -> 1234
  EXPECT_EQ(f.Round + f.Team1 + f.Team2 + f.P1Lost + f.P2Lost, 0);
  EXPECT_FALSE(f.SwapArmed);
  EXPECT_TRUE(f.LossArmed);
  EXPECT_FALSE(f.IdleReturnArmed);
}

TEST(TeamMode, DroppingAPlayerLeavesTheModeOn) {
  Game g("1324");
  g.Click(ctl::chkTrue2on2Unchecked);
  EXPECT_EQ(F5Downs(g.app.host), 0);
  g.app.ui().Hide(ctl::frmOptions);
  g.Click(ctl::cmd3checked);
  EXPECT_EQ(Selection(*g.app.form), kPlayer1 | kPlayer2 | kPlayer4);
  EXPECT_TRUE(g.On());
}

TEST(TeamMode, AnOrderOutsideTheRingSwitchesButPressesNothing) {
  Game g("1234");
  g.app.form->SwapOrder = "1111";
  g.Click(ctl::chkTrue2on2Unchecked);
  EXPECT_TRUE(g.On());
  g.Click(ctl::chkTrue2on2Checked);
  EXPECT_FALSE(g.On());
  EXPECT_EQ(F5Downs(g.app.host), 0);
}

}  // namespace
}  // namespace quillor::engine

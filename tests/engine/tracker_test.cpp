// The swap-order tracker: F5 steps the order round the ring once per
// press, F3 puts everything back to "1234", and the display follows.
#include <gtest/gtest.h>

#include "engine/press_f5.h"
#include "engine_helpers.h"

namespace quillor {
namespace {

using platform::kVkF3;
using platform::kVkF5;
using testing::InStep;
using testing::ShownNumbers;
using testing::ShownOrder;
using testing::SimApp;

constexpr sim::Millis kGameUp = 500;  // the watcher's first tick

TEST(Tracker, EachUserPressStepsTheRingOnceAndThirteenComeBack) {
  SimApp app;
  app.StartGame();
  for (int i = 1; i <= 13; ++i) {
    app.host.UserTap(kGameUp + 200 * i, kVkF5);
    app.RunUntil(kGameUp + 200 * i + 150);
    ASSERT_TRUE(InStep(app, std::string(engine::SwapOrderRing[static_cast<size_t>(i % 13)]))) << i;
  }
  EXPECT_EQ(ShownNumbers(app), "12");
}

TEST(Tracker, FromTheLastOrderOnePressWrapsToTheFirst) {
  SimApp app;
  app.StartGame();
  testing::SetOrder(app, "4321");
  EXPECT_EQ(ShownNumbers(app), "43");
  app.host.UserTap(600, kVkF5);
  app.RunUntil(700);
  EXPECT_TRUE(InStep(app, "1234"));
  EXPECT_EQ(ShownNumbers(app), "12");
}

TEST(Tracker, HeldForTenMinutesMakesOneStepAndTheNextPressOneMore) {
  SimApp app;
  app.StartGame();
  app.host.UserKeyDown(600, kVkF5);
  app.host.UserKeyUp(600 + 10 * 60 * 1000, kVkF5);
  app.RunUntil(600 + 10 * 60 * 1000 - 1);
  EXPECT_TRUE(InStep(app, "1243"));
  EXPECT_LE(app.form->F5HeldTicks, 2);
  app.host.UserTap(700 + 10 * 60 * 1000, kVkF5);
  app.RunUntil(900 + 10 * 60 * 1000);
  EXPECT_TRUE(InStep(app, "1324"));
}

TEST(Tracker, PlayerNumbersAndWinnerButtonsFollowOnlyWithoutAScript) {
  SimApp app;
  app.StartGame();
  app.ui().Show(ctl::cmd1Left);
  app.ui().Show(ctl::cmd2Right);
  app.host.UserTap(600, kVkF5);  // 1243: still players 1 and 2
  app.RunUntil(700);
  EXPECT_EQ(ShownNumbers(app), "12");
  EXPECT_TRUE(app.ui().Visible(ctl::cmd1Left));
  EXPECT_TRUE(app.ui().Visible(ctl::cmd2Right));
  app.host.UserTap(800, kVkF5);  // 1324: 3 on the right, 2's winner button goes
  app.RunUntil(900);
  EXPECT_EQ(ShownNumbers(app), "13");
  EXPECT_TRUE(app.ui().Visible(ctl::cmd1Left));
  EXPECT_FALSE(app.ui().Visible(ctl::cmd2Right));
}

TEST(Tracker, AScriptOfThirteenTapsHoldsTheNumbersUntilTheLastTap) {
  SimApp app;
  app.StartGame();
  app.form->ScriptRunning = true;
  std::vector<std::string> shown;
  for (int i = 0; i < 13; ++i) app.host.At(kGameUp + 60 + 100 * i, [&] { shown.push_back(ShownOrder(app) + ShownNumbers(app)); });
  engine::RaiseGameWindow(*app.form);
  for (int i = 1; i <= 13; ++i) {
    if (i == 13) app.form->ScriptRunning = false;
    engine::TapKey(*app.form, kVkF5);
  }
  for (int i = 0; i < 12; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], std::string(engine::SwapOrderRing[static_cast<size_t>(i + 1)]) + "12");
  EXPECT_EQ(shown[12], "123412");
  EXPECT_TRUE(InStep(app, "1234"));
}

TEST(Tracker, F3ResetsOrderSavedOrderAndTheTeamModeButNotSwitchesFlagsOrScript) {
  SimApp app;
  app.StartGame();
  testing::MidMatch(app);
  app.host.UserTap(600, kVkF3);
  app.RunUntil(700);
  const Form1& f = *app.form;
  EXPECT_EQ(f.SwapOrder, "1234");
  EXPECT_EQ(f.SavedSwapOrder, "1234");
  EXPECT_EQ(ShownOrder(app), "1234");
  EXPECT_EQ(ShownNumbers(app), "12");
  EXPECT_FALSE(f.True2on2Enabled);
  EXPECT_TRUE(app.ui().Visible(ctl::chkTrue2on2Unchecked));
  EXPECT_FALSE(app.ui().Visible(ctl::chkTrue2on2Checked));
  EXPECT_FALSE(app.ui().TimerEnabled(tmrFullAuto));
  EXPECT_EQ(f.Round + f.Team1 + f.Team2 + f.P1Lost + f.P2Lost, 0);
  EXPECT_FALSE(f.SwapArmed || f.LossArmed);
  EXPECT_TRUE(f.IdleReturnArmed);
  EXPECT_EQ(engine::Selection(f), engine::kAllPlayers);
  EXPECT_TRUE(f.Player3HasLost);
  EXPECT_TRUE(f.ScriptRunning);
}

// F3 shows "1234" with its numbers and hides the winner button of every
// number it hides; one over a number that stays shown stays.
TEST(Tracker, F3HidesTheWinnerButtonsOfTheNumbersItHides) {
  const struct {
    const char* order;
    Ctl winner;
    bool stays;
  } cases[] = {
      {"3124", ctl::cmd3Left, false}, {"3124", ctl::cmd1Right, false}, {"2431", ctl::cmd4Right, false},
      {"2143", ctl::cmd2Left, false}, {"1324", ctl::cmd1Left, true},   {"3214", ctl::cmd2Right, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    SimApp app;
    app.StartGame();
    testing::SetOrder(app, c.order);
    app.ui().Show(c.winner);
    app.host.UserTap(600, kVkF3);
    app.RunUntil(700);
    EXPECT_TRUE(InStep(app, "1234"));
    EXPECT_EQ(ShownNumbers(app), "12");
    EXPECT_EQ(app.ui().Visible(c.winner), c.stays) << app.ui().control(c.winner).name;
  }
}

TEST(Tracker, F5PressedWhileF3IsHeldIsNotCountedEvenAfterF3GoesUp) {
  SimApp app;
  app.StartGame();
  app.host.UserKeyDown(600, kVkF3);
  app.host.UserKeyDown(650, kVkF5);
  app.host.UserKeyUp(700, kVkF3);
  app.host.UserKeyUp(900, kVkF5);
  app.RunUntil(1000);
  EXPECT_EQ(app.form->SwapOrder, "1234");
  app.host.UserTap(1100, kVkF5);
  app.RunUntil(1300);
  EXPECT_EQ(app.form->SwapOrder, "1243");
}

TEST(Tracker, F5FirstSeenInTheTickOfF3StepsAndIsPutBack) {
  SimApp app;
  app.StartGame();
  app.host.UserTap(605, kVkF5, 3);
  app.host.UserTap(606, kVkF3, 3);
  bool handled_after_tick = false;
  app.host.At(611, [&] { handled_after_tick = app.form->F5Handled; });
  app.RunUntil(700);
  EXPECT_TRUE(handled_after_tick);
  EXPECT_TRUE(InStep(app, "1234"));
}

TEST(Tracker, AnOrderOutsideTheRingIsNotMovedAndF3RestoresIt) {
  for (const char* odd : {"1235", "1234 ", "01234"}) {
    SimApp app;
    app.StartGame();
    app.form->SwapOrder = odd;
    app.host.UserTap(600, kVkF5);
    app.RunUntil(800);
    EXPECT_EQ(app.form->SwapOrder, odd);
    EXPECT_EQ(ShownOrder(app), "1234");
    app.host.UserTap(900, kVkF3);
    app.RunUntil(1000);
    EXPECT_EQ(app.form->SwapOrder, "1234");
  }
}

TEST(Tracker, NothingCountsWithoutTheGameNorInTheFirstHalfSecond) {
  SimApp app;
  app.host.UserTap(100, kVkF5);
  app.host.UserTap(300, kVkF3);
  app.RunUntil(2000);
  EXPECT_EQ(app.form->SwapOrder, "1234");
  EXPECT_FALSE(app.form->GameRunning);

  SimApp late;
  late.host.OpenGame(0);
  late.host.UserTap(100, kVkF5, 20);
  late.RunUntil(400);
  EXPECT_FALSE(late.form->GameRunning);
  EXPECT_EQ(late.form->SwapOrder, "1234");
}

TEST(Tracker, APressMadeWhileTheGameWasAwayIsNeverCountedLater) {
  SimApp app;
  // A short tap before the game is found, between two ticks.
  app.host.UserTap(203, kVkF5, 2);
  app.host.OpenGame(250);
  app.RunUntil(1500);
  EXPECT_TRUE(app.form->GameRunning);
  EXPECT_EQ(app.form->SwapOrder, "1234");
}

TEST(Tracker, InjectedTapsAreCountedOneEach) {
  SimApp app;
  app.StartGame();
  engine::PressF5(*app.form, 12);
  EXPECT_TRUE(InStep(app, "4321"));
  EXPECT_EQ(ShownNumbers(app), "43");
}

}  // namespace
}  // namespace quillor

// The full-auto tracker of the true 2 on 2 mode, driven by scripted screen
// colours over virtual time; the simulated emulator judges every press.
#include <gtest/gtest.h>

#include <string>

#include "engine/team_mode.h"
#include "engine_helpers.h"

namespace quillor::engine {
namespace {

using platform::kVkF3;
using testing::F5Downs;
using testing::InStep;
using testing::SimApp;

constexpr std::uint32_t M = 11614529;  // the marker colour
constexpr std::uint32_t K = 0;         // black
constexpr std::uint32_t G = 15790320;  // pale grey (no left loss)
constexpr std::uint32_t O = 0x404040;  // any other colour
constexpr sim::Millis T = 1000;        // when the scripted screen starts

// A running game in the team mode at `order`, its tracker ticking.
struct Match {
  SimApp app;
  Form1& f;
  explicit Match(const std::string& order) : f(*app.form) {
    app.StartGame();
    testing::SetOrder(app, order);
    testing::Select(app, kAllPlayers);
    SetTeamModeSwitch(f, true);
    app.ui().EnableTimer(tmrFullAuto);
    Screen(0, O, O);
  }
  void Screen(sim::Millis t, std::uint32_t left, std::uint32_t right) {
    app.host.SetPixel(t, 184, 165, left);
    app.host.SetPixel(t, 1255, 165, right);
  }
  void Round(int round, int p1, int p2, bool armed) {
    f.Round = static_cast<std::int16_t>(round);
    f.P1Lost = static_cast<std::int16_t>(p1);
    f.P2Lost = static_cast<std::int16_t>(p2);
    f.SwapArmed = f.LossArmed = armed;
  }
  int Presses(sim::Millis since = 0) { return F5Downs(app.host, since); }
};

TEST(FullAuto, TheMarkerOnBothSidesStartsRoundOne) {
  Match m("1324");
  m.f.IdleReturnArmed = false;
  m.f.Team1 = 1;
  m.Screen(T, M, M);
  m.app.RunUntil(T + 15);
  EXPECT_EQ(m.f.Round, 1);
  EXPECT_EQ(m.f.P1Lost + m.f.P2Lost + m.f.Team1 + m.f.Team2, 0);
  EXPECT_TRUE(m.f.SwapArmed && m.f.LossArmed && m.f.IdleReturnArmed);
  m.app.RunUntil(T + 30);
  EXPECT_EQ(m.app.ui().control(ctl::Label43).caption, "1");
  EXPECT_EQ(m.Presses(), 0);
}

TEST(FullAuto, ARightLossInRoundOneBringsInPlayerFourWithOnePress) {
  Match m("1324");
  m.Round(1, 0, 0, true);
  m.Screen(T, M, O);
  m.app.RunUntil(T + 2000);
  EXPECT_EQ(m.f.P2Lost, 1);
  EXPECT_EQ(m.Presses(), 1);
  EXPECT_TRUE(InStep(m.app, "1432"));
  EXPECT_FALSE(m.f.SwapArmed);
  EXPECT_FALSE(m.f.ScriptRunning);
}

TEST(FullAuto, NoLossIsCountedOnBlackOrPaleGrey) {
  for (const auto& [left, right] : {std::pair{M, K}, std::pair{G, M}, std::pair{K, M}, std::pair{M, M}}) {
    Match m("1324");
    m.Round(1, 0, 0, true);
    m.Screen(T, left, right);
    m.app.RunUntil(T + 1000);
    EXPECT_EQ(m.f.P1Lost + m.f.P2Lost, 0) << left << " " << right;
    EXPECT_EQ(m.Presses(), 0);
  }
}

TEST(FullAuto, AfterACountedLossTheNextWaitsForTheMarkerOnBothSides) {
  Match m("1234");  // no swap rule here: only the counts move
  m.Round(1, 0, 0, true);
  m.Screen(T, M, O);
  m.Screen(T + 200, O, O);
  m.Screen(T + 300, M, O);
  m.app.RunUntil(T + 500);
  EXPECT_EQ(m.f.P2Lost, 1);
  m.Screen(T + 600, M, M);
  m.Screen(T + 700, M, O);
  m.app.RunUntil(T + 900);
  EXPECT_EQ(m.f.P2Lost, 2);
}

// Each side-swap rule on its own: its order, loss counts and round, the
// swap armed, no script running and no further loss on the screen.
TEST(FullAuto, EachSideSwapRulePressesItsOwnCount) {
  constexpr int kAnyCount = 2;  // a count that no other rule takes
  const struct {
    int rule;
    const char* order;
    int p1_lost, p2_lost, round;
    int presses;
    const char* to;
  } rules[] = {
      {1, "1324", 0, 1, 1, 1, "1432"},          {2, "1324", 0, 1, 3, 1, "1432"},
      {3, "1432", 0, 1, 2, 12, "1324"},         {3, "1432", kAnyCount, 1, 2, 12, "1324"},
      {4, "2314", 1, 1, 1, 1, "2431"},          {5, "2314", 1, 1, 3, 1, "2431"},
      {6, "2431", 0, 1, 2, 12, "2314"},         {7, "1324", 1, 0, 1, 3, "2314"},
      {8, "1324", 1, 0, 3, 3, "2314"},          {9, "2314", 1, 1, 2, 10, "1324"},
      {10, "1432", 1, 1, 1, 3, "2431"},         {11, "1432", 1, 1, 3, 3, "2431"},
      {12, "2431", 1, 0, 2, 10, "1432"},
  };
  for (const auto& r : rules) {
    SCOPED_TRACE("rule " + std::to_string(r.rule));
    Match m(r.order);
    m.Round(r.round, r.p1_lost, r.p2_lost, true);
    m.app.RunUntil(T + 3000);
    EXPECT_EQ(m.Presses(), r.presses);
    EXPECT_TRUE(InStep(m.app, r.to));
    EXPECT_EQ(testing::ShownNumbers(m.app), std::string(r.to).substr(0, 2));
    EXPECT_FALSE(m.f.SwapArmed);
    EXPECT_FALSE(m.f.ScriptRunning);
  }
}

// Each black-screen swap on its own round and order seats the round's
// first pairing.
TEST(FullAuto, EachBlackScreenSwapPressesItsOwnCount) {
  const struct {
    int round;
    const char* order;
    int presses;
    const char* to;
  } rows[] = {{2, "1432", 3, "2431"}, {2, "2314", 1, "2431"}, {3, "1432", 12, "1324"}, {3, "2314", 10, "1324"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.round) + " at " + r.order);
    Match m(r.order);
    m.Round(r.round, 0, 0, false);
    m.f.Team1 = m.f.Team2 = r.round == 3;
    m.Screen(T, K, K);
    m.app.RunUntil(T + 3000);
    EXPECT_EQ(m.f.Round, r.round);
    EXPECT_EQ(m.Presses(), r.presses);
    EXPECT_TRUE(InStep(m.app, r.to));
    EXPECT_FALSE(m.f.ScriptRunning);
  }
}

TEST(FullAuto, BlackAfterRoundOneStartsRoundTwoWithItsFirstPairing) {
  const struct {
    const char* order;
    int presses;
    const char* to;
  } cases[] = {{"1432", 3, "2431"}, {"2314", 1, "2431"}, {"2431", 0, "2431"}, {"1324", 0, "1324"}};
  for (const auto& c : cases) {
    Match m(c.order);
    m.Round(1, 1, 2, true);
    m.Screen(T, K, K);
    m.app.RunUntil(T + 15);
    EXPECT_EQ(m.f.Round, 2);
    EXPECT_EQ(m.f.P1Lost + m.f.P2Lost, 0);
    EXPECT_FALSE(m.f.LossArmed);
    EXPECT_TRUE(m.app.ui().TimerEnabled(tmrGhettoFix));
    m.app.RunUntil(T + 2000);
    EXPECT_EQ(m.Presses(), c.presses) << c.order;
    EXPECT_TRUE(InStep(m.app, c.to));
  }
}

TEST(FullAuto, RoundTwoRightLossesHandTheSideBack) {
  const struct {
    const char* order;
    int p1_lost;
    int presses;
    const char* to;
  } cases[] = {{"2431", 0, 12, "2314"}, {"1432", 0, 12, "1324"}, {"1432", 1, 12, "1324"}, {"2314", 0, 0, "2314"}};
  for (const auto& c : cases) {
    Match m(c.order);
    m.Round(2, c.p1_lost, 0, true);
    m.Screen(T, M, O);
    m.app.RunUntil(T + 3000);
    EXPECT_EQ(m.Presses(), c.presses) << c.order << " " << c.p1_lost;
    EXPECT_TRUE(InStep(m.app, c.to));
  }
}

TEST(FullAuto, EachTeamWinningARoundLeadsToRoundThree) {
  Match m("2314");
  m.Round(2, 1, 0, false);
  m.f.Team1 = 1;
  m.f.LossArmed = true;
  m.Screen(T, O, M);  // the left side loses its second fighter
  m.app.RunUntil(T + 15);
  EXPECT_EQ(m.f.P1Lost, 2);
  m.app.RunUntil(T + 25);
  EXPECT_EQ(m.f.Team2, 1);
  m.Screen(T + 500, K, K);
  m.app.RunUntil(T + 515);
  EXPECT_EQ(m.f.Round, 3);
  m.app.RunUntil(T + 3000);
  EXPECT_EQ(m.Presses(), 10);
  EXPECT_TRUE(InStep(m.app, "1324"));
}

TEST(FullAuto, EndScreensReturnToTheBaseOrderAndClearTheRound) {
  const struct {
    std::uint32_t left, right;
    const char* order;
    int presses;
  } cases[] = {
      {255, 1055521, "2431", 9},      {255, 1055521, "1432", 12},     {255, 1055521, "2314", 10},
      {255, 1055521, "1324", 0},      {14074560, 4140844, "2431", 9}, {14074560, 4140844, "1324", 0},
  };
  for (const auto& c : cases) {
    Match m(c.order);
    m.Round(3, 2, 1, true);
    m.f.Team1 = m.f.Team2 = 1;
    m.Screen(T, c.left, c.right);
    m.app.RunUntil(T + 3000);
    EXPECT_EQ(m.Presses(), c.presses) << c.order;
    EXPECT_TRUE(InStep(m.app, "1324"));
    EXPECT_EQ(m.f.Round + m.f.Team1 + m.f.Team2 + m.f.P1Lost + m.f.P2Lost, 0);
    EXPECT_FALSE(m.f.SwapArmed || m.f.LossArmed);
  }
}

TEST(FullAuto, TheIdleReturnFiresOnceUntilARoundOneHasStarted) {
  Match m("2314");
  m.Screen(T, K, K);
  m.app.RunUntil(T + 2000);
  EXPECT_EQ(m.Presses(), 10);
  EXPECT_TRUE(InStep(m.app, "1324"));
  EXPECT_FALSE(m.f.IdleReturnArmed);
  testing::SetOrder(m.app, "2431");
  m.Screen(T + 2100, O, O);
  m.Screen(T + 2200, K, K);
  m.app.RunUntil(T + 4000);
  EXPECT_EQ(m.Presses(T + 2000), 0);
  m.Screen(T + 4100, M, M);  // round 1 starts: armed again
  m.app.RunUntil(T + 4200);
  EXPECT_TRUE(m.f.IdleReturnArmed);
}

TEST(FullAuto, ASwapHeldOffByAKodeScriptFiresOnceItHasEnded) {
  Match m("1324");
  m.Round(1, 0, 0, true);
  m.f.ScriptRunning = true;
  m.Screen(T, M, O);
  m.app.RunUntil(T + 1000);
  EXPECT_EQ(m.f.P2Lost, 1);
  EXPECT_EQ(m.Presses(), 0);
  m.app.host.At(T + 1000, [&] { m.f.ScriptRunning = false; });
  m.app.RunUntil(T + 2000);
  EXPECT_EQ(m.Presses(), 1);
  EXPECT_TRUE(InStep(m.app, "1432"));
}

TEST(FullAuto, GhettoFixClearsTheCountsTwoSecondsOnOnlyOnTheMarker) {
  for (bool marker : {true, false}) {
    Match m("1324");
    m.Round(1, 0, 0, false);
    m.Screen(T, K, K);  // round 2 starts, the timer with it
    m.Screen(T + 1000, marker ? M : O, marker ? M : O);
    m.app.host.At(T + 1500, [&] { m.f.P1Lost = 1; });
    m.app.RunUntil(T + 1990);
    EXPECT_TRUE(m.app.ui().TimerEnabled(tmrGhettoFix));
    m.app.RunUntil(T + 2020);
    EXPECT_EQ(m.f.P1Lost, marker ? 0 : 1);
    EXPECT_FALSE(m.app.ui().TimerEnabled(tmrGhettoFix));
  }
}

// A tick that comes inside an earlier tick's presses fires no pressing rule
// again: each of these presses exactly its count.
TEST(FullAuto, TicksInsideAPressNeverPressAgain) {
  const struct {
    const char* order;
    int round, p1, p2;
    std::uint32_t left, right;
    int presses;
    const char* to;
  } cases[] = {
      {"1324", 1, 0, 0, M, O, 1, "1432"},        {"1324", 3, 1, 0, O, M, 3, "2314"},
      {"2431", 0, 0, 0, 255, 1055521, 9, "1324"}, {"1432", 0, 0, 0, 14074560, 4140844, 12, "1324"},
      {"1432", 0, 0, 0, K, K, 12, "1324"},
  };
  for (const auto& c : cases) {
    Match m(c.order);
    m.Round(c.round, c.p1, c.p2, true);
    m.Screen(T, c.left, c.right);
    m.app.RunUntil(T + 5000);
    EXPECT_EQ(m.Presses(), c.presses) << c.order;
    EXPECT_TRUE(InStep(m.app, c.to));
  }
}

TEST(FullAuto, StopsWithTheModeAndPressesNothingAtOtherOrders) {
  Match m("3124");
  m.Round(1, 0, 0, true);
  m.Screen(T, M, O);
  m.app.RunUntil(T + 500);
  EXPECT_EQ(m.f.P2Lost, 1);
  EXPECT_EQ(m.Presses(), 0);
  m.app.host.UserTap(T + 600, kVkF3);
  m.Screen(T + 700, M, M);
  m.app.RunUntil(T + 1000);
  EXPECT_FALSE(m.app.ui().TimerEnabled(tmrFullAuto));
  EXPECT_EQ(m.f.Round, 0);
}

TEST(FullAuto, AMinimizedGameIsNotSampledAndGetsNoPress) {
  // The desktop behind a minimized game reads black on both points, as
  // the game's black screen between rounds does.
  Match m("1432");
  m.Round(2, 0, 0, true);
  m.app.RunUntil(T - 100);
  const std::string left = m.f.LeftSample;
  m.app.host.MinimizeGame(T - 50);
  m.Screen(T, K, K);
  m.app.RunUntil(T + 1000);
  EXPECT_EQ(m.Presses(), 0);
  EXPECT_EQ(m.f.LeftSample, left);
  EXPECT_TRUE(InStep(m.app, "1432"));
  // Back on the screen, the black screen is the game's and is acted on.
  m.app.host.RestoreGame(T + 1000);
  m.app.RunUntil(T + 2000);
  EXPECT_EQ(m.Presses(), 3);
  EXPECT_TRUE(InStep(m.app, "2431"));
}

}  // namespace
}  // namespace quillor::engine

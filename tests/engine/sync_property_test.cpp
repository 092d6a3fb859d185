// From each of the 13 orders, random sequences of winner clicks, switch
// changes, team-mode toggles and kode-like rotations keep the tracked order,
// the display and the game's true order equal after every action.
#include <gtest/gtest.h>

#include <random>

#include "engine_helpers.h"
#include "person.h"

namespace quillor::engine {
namespace {

using testing::InStep;
using testing::Person;
using testing::ShownNumbers;
using testing::SimApp;

TEST(SyncProperty, EveryActionLeavesTheTrackerTheDisplayAndTheGameInStep) {
  int presses = 0, team_on = 0;
  for (size_t start = 0; start < SwapOrderRing.size(); ++start) {
    const std::string order(SwapOrderRing[start]);
    SCOPED_TRACE("from " + order);
    SimApp app;
    Person person(app);
    app.StartGame();
    testing::SetOrder(app, order);
    std::mt19937 rng(static_cast<unsigned>(1000 + start));
    for (int step = 0; step < 60; ++step) {
      const sim::Millis t = app.host.Now() + 600;  // never a double-click
      switch (rng() % 6) {
        case 0:
        case 1: person.ClickWinner(t, rng() % 2 == 0); break;
        case 2: person.ClickSwitch(t, 2 + static_cast<int>(rng() % 3)); break;
        case 3: person.ToggleTeamMode(t); break;
        case 4: person.Kode(t, rng() % 2 == 0); break;
        case 5:
          for (int p = 2; p <= 4; ++p) SetSelected(*app.form, p, true);  // four players, for the team mode
          break;
      }
      app.RunUntil(t + 30);
      app.RunUntil(app.host.Now() + 20);
      const std::string truth = app.host.emulator().order();
      ASSERT_TRUE(InStep(app, truth)) << "step " << step;
      ASSERT_EQ(ShownNumbers(app), truth.substr(0, 2)) << "step " << step;
      ASSERT_FALSE(app.form->ScriptRunning);
      ASSERT_FALSE(app.host.AnyInjectedKeyDown());
      team_on += app.form->True2on2Enabled;
    }
    presses += testing::F5Downs(app.host);
  }
  EXPECT_GT(presses, 1000);  // the actions really moved the players
  EXPECT_GT(team_on, 50);
}

}  // namespace
}  // namespace quillor::engine

// The player switches: drop and add players while the game runs, a player
// count of two, three or four while it does not.
#include <gtest/gtest.h>

#include "engine/player_switches.h"
#include "engine_helpers.h"

namespace quillor::engine {
namespace {

using testing::SimApp;

constexpr Players P12 = kPlayer1 | kPlayer2, P13 = kPlayer1 | kPlayer3, P14 = kPlayer1 | kPlayer4;
constexpr Players P123 = P12 | kPlayer3, P124 = P12 | kPlayer4, P134 = P13 | kPlayer4, P1234 = kAllPlayers;

TEST(PlayerSwitches, EachClickFollowsItsRule) {
  const struct {
    bool running;
    Players before;
    Ctl clicked;
    Players after;
  } cases[] = {
      {true, P12, ctl::cmd2checked, P12},          {true, P123, ctl::cmd2checked, P13},
      {true, P13, ctl::cmd2unchecked, P123},       {true, P13, ctl::cmd4unchecked, P134},
      {true, P12, ctl::cmd4unchecked, P1234},      {true, P1234, ctl::cmd3checked, P124},
      {true, P13, ctl::cmd3checked, P13},          {true, P134, ctl::cmd3checked, P14},
      {true, P14, ctl::cmd4checked, P14},          {true, P124, ctl::cmd4checked, P12},
      {true, P12, ctl::cmd3unchecked, P123},       {false, P1234, ctl::cmd2checked, P1234},
      {false, P1234, ctl::cmd3checked, P12},       {false, P1234, ctl::cmd4checked, P123},
      {false, P12, ctl::cmd4unchecked, P1234},     {false, P12, ctl::cmd3unchecked, P123},
      {false, P123, ctl::cmd4unchecked, P1234},    {false, P123, ctl::cmd3checked, P12},
  };
  for (const auto& c : cases) {
    SimApp app;
    if (c.running) app.StartGame();
    app.RunUntil(600);
    testing::Select(app, c.before);
    ASSERT_TRUE(app.ui().Visible(c.clicked));
    app.ClickOn(700, c.clicked);
    app.RunUntil(800);
    EXPECT_EQ(Selection(*app.form), c.after) << app.ui().control(c.clicked).name << (c.running ? " running" : "");
    for (const auto& [checked, unchecked] : {std::pair{ctl::cmd2checked, ctl::cmd2unchecked},
                                              std::pair{ctl::cmd3checked, ctl::cmd3unchecked},
                                              std::pair{ctl::cmd4checked, ctl::cmd4unchecked}}) {
      EXPECT_NE(app.ui().Visible(checked), app.ui().Visible(unchecked));
    }
  }
}

TEST(PlayerSwitches, WithoutTheGameOnlyTwoThreeOrFourPlayersCanBeReached) {
  SimApp app;
  app.RunUntil(600);
  const Ctl all[] = {ctl::cmd2checked, ctl::cmd2unchecked, ctl::cmd3checked,
                     ctl::cmd3unchecked, ctl::cmd4checked, ctl::cmd4unchecked};
  sim::Millis t = 700;
  for (int i = 0; i < 60; ++i, t += 600) {
    const Ctl c = all[(i * 7 + i / 6) % 6];
    if (!app.ui().Visible(c)) continue;
    app.ClickOn(t, c);
    app.RunUntil(t + 10);
    const Players s = Selection(*app.form);
    EXPECT_TRUE(s == P12 || s == P123 || s == P1234) << int(s);
  }
}

}  // namespace
}  // namespace quillor::engine

// The swap order across an unlock click, with the tracker following
// every F5 tap: each saved order comes back, the team mode's own returns,
// and the worked example's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fighters/secret_fighters.h"
#include "unlock_support.h"

namespace quillor::testing {
namespace {

using fighters::kSecretFighters;
using fighters::SecretFighter;
using sim::Side;

// Orders whose script taps F5 twice round the ring (26 taps), and the
// click's length with one turn (13 taps); a second turn adds 1.3 s.
const std::set<std::string> kTwoTurns = {"1432", "2143", "2314", "2431", "3214"};
constexpr sim::Millis kOneTurnLength[] = {4600, 4200, 5000};

TEST(UnlockOrders, EverySavedOrderTypesBothSidesHoldsSixAndComesBack) {
  for (size_t i = 0; i < kSecretFighters.size(); ++i) {
    const SecretFighter& f = kSecretFighters[i];
    for (std::string_view ring_order : platform::SwapOrderRing) {
      const std::string order(ring_order);
      SCOPED_TRACE(std::string(f.name) + " at " + order);
      UnlockApp app;
      const sim::Millis ready = app.TapTo(kQuietTime, order);
      ASSERT_EQ(app.form->SwapOrder, order);
      ASSERT_EQ(app.host.emulator().order(), order);
      app.host.emulator().ResetCounts();
      const sim::Millis click = app.Click(ready, f);
      const bool two_turns = kTwoTurns.contains(order);
      EXPECT_EQ(app.RunClick(click) - click, kOneTurnLength[i] + (two_turns ? 1300 : 0));
      sim::SimEmulator& game = app.host.emulator();
      std::array<int, 6> right = ButtonPresses(f.p2_presses);
      right[5] = 1;
      EXPECT_EQ(SidePresses(game, Side::kLeft), ButtonPresses(f.p1_presses));
      EXPECT_EQ(SidePresses(game, Side::kRight), right);
      EXPECT_EQ(SidePresses(game, Side::kNobody), (std::array<int, 6>{}));
      EXPECT_EQ(game.button6_hold(), 2000);
      EXPECT_EQ(game.order(), order);
      EXPECT_EQ(game.f5_presses(), two_turns ? 26 : 13);
      EXPECT_EQ(app.form->SwapOrder, order);
      EXPECT_TRUE(app.ui().Visible(static_cast<Ctl>(ctl::cmd1Left1 + (order[0] - '1'))));
      EXPECT_TRUE(app.ui().Visible(static_cast<Ctl>(ctl::cmd1Right1 + (order[1] - '1'))));
      EXPECT_EQ(app.form->SavedSwapOrder, order);
      EXPECT_FALSE(app.form->ScriptRunning);
      EXPECT_FALSE(app.host.AnyInjectedKeyDown());
    }
  }
}

TEST(UnlockOrders, ErmacAt1234FollowsTheWorkedExample) {
  UnlockApp app;
  const SecretFighter& ermac = kSecretFighters[1];
  const sim::Millis c = app.Click(kQuietTime, ermac);
  struct Probe {
    sim::Millis at;
    const char* order;
    bool script_running;
  };
  // Just after each step: the order the tracker shows.
  const Probe probes[] = {{c + 5, "1234", true},    {c + 120, "1243", true},  {c + 220, "1324", true},
                          {c + 1120, "3124", true}, {c + 3560, "3124", true}, {c + 4060, "4321", true},
                          {c + 4160, "1234", false}};
  std::vector<std::string> seen;
  for (const Probe& p : probes) {
    app.host.At(p.at, [&, p] {
      seen.push_back(app.form->SwapOrder + (app.form->ScriptRunning ? " running" : " done"));
    });
  }
  EXPECT_EQ(app.RunClick(c), c + 4200);
  std::vector<std::string> want;
  for (const Probe& p : probes) want.push_back(std::string(p.order) + (p.script_running ? " running" : " done"));
  EXPECT_EQ(seen, want);
  const std::vector<Key> keys = Injected(app.host, c);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), (Key{c + 50, kVkF5, false}));
  const auto six_down = std::find(keys.begin(), keys.end(), Key{c + 1550, '6', false});
  ASSERT_NE(six_down, keys.end());
  EXPECT_EQ(*std::next(six_down), (Key{c + 3550, '6', true}));
  EXPECT_EQ(*std::next(six_down, 2), (Key{c + 3600, kVkF5, false}));
  EXPECT_EQ(keys.back(), (Key{c + 4150, kVkF5, true}));
  // The player numbers kept players 1 and 2 and show them again.
  EXPECT_TRUE(app.ui().Visible(ctl::cmd1Left1));
  EXPECT_TRUE(app.ui().Visible(ctl::cmd2Right1));
}

TEST(UnlockOrders, TeamModeReturnsByItsOwnCounts) {
  struct Case {
    const char* saved;
    const char* ends;
    int f5_presses;
  };
  const Case cases[] = {
      {"1432", "1432", 26}, {"2314", "1324", 23}, {"2431", "1324", 22}, {"1324", "1324", 13}, {"1234", "1234", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    UnlockApp app;
    const sim::Millis ready = app.TapTo(kQuietTime, c.saved);
    // The team mode as its switch leaves it, without the switch's own taps.
    app.form->True2on2Enabled = true;
    app.host.emulator().ResetCounts();
    app.RunClick(app.Click(ready, kSecretFighters[1]));
    EXPECT_EQ(app.host.emulator().order(), c.ends);
    EXPECT_EQ(app.form->SwapOrder, c.ends);
    EXPECT_EQ(app.host.emulator().f5_presses(), c.f5_presses);
    EXPECT_EQ(app.host.emulator().button6_hold(), 2000);
    EXPECT_FALSE(app.form->ScriptRunning);
  }
}

}  // namespace
}  // namespace quillor::testing

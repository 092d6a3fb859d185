// The unlock scripts' keys as the simulated emulator receives them: the
// chords of each side, and the timeline of every injected key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fighters/secret_fighters.h"
#include "unlock_support.h"

namespace quillor::testing {
namespace {

using fighters::kSecretFighters;
using fighters::SecretFighter;
using sim::Side;

// The chords as the game saw them, spelled out: the first side on the
// left, the second and then button 6 alone on the right.
TEST(UnlockScript, ChordsReachTheGameInKeyOrder) {
  using Chords = std::vector<std::vector<int>>;
  const std::vector<std::pair<Chords, Chords>> expected = {
      {{{1, 4, 3, 5, 2}, {1, 4, 3, 5, 2}, {5, 2}, {5, 2}, {5}, {5}},
       {{1, 4, 3, 5, 2}, {1, 4, 3, 5, 2}, {5, 2}, {5, 2}, {5}, {5}}},
      {{{1, 4, 3, 5, 2}, {4, 3, 5, 2}, {3, 5, 2}, {5, 2}}, {{1, 4, 3, 5, 2}, {1, 4, 3, 5}, {1, 4, 3}, {1, 4}}},
      {{{1, 4, 3, 5, 2}, {1, 3, 5, 2}, {1, 3, 5, 2}, {1, 3, 2}, {1, 3, 2}, {1, 3}, {1, 3}, {1, 3}},
       {{1, 4, 3, 5, 2}, {1, 3, 5, 2}, {1, 3, 5, 2}, {1, 3, 2}, {1, 3, 2}, {1, 3}, {1, 3}, {1, 3}}},
  };
  for (size_t i = 0; i < kSecretFighters.size(); ++i) {
    const SecretFighter& f = kSecretFighters[i];
    UnlockApp app;
    app.RunClick(app.Click(kQuietTime, f));
    std::vector<std::pair<Side, std::vector<int>>> seen;
    for (const auto& chord : app.host.emulator().chords()) seen.push_back({chord.side, chord.buttons});
    std::vector<std::pair<Side, std::vector<int>>> want;
    for (const auto& c : expected[i].first) want.push_back({Side::kLeft, c});
    for (const auto& c : expected[i].second) want.push_back({Side::kRight, c});
    want.push_back({Side::kRight, {6}});
    EXPECT_EQ(seen, want) << f.name;
  }
}

// Every injected key of a click at "1234", to the millisecond, built from
// the script's steps: 50 ms, the pre-rotation's F5 taps, the first side's
// chords, the hand-over's taps, the second side's chords, button 6 held
// 2000 ms and released for 50 ms, and the return taps.
std::vector<Key> ExpectedTimeline(const SecretFighter& f, sim::Millis click, int pre, int handover, int back) {
  std::vector<Key> out;
  sim::Millis t = click + 50;
  const auto taps = [&](int n) {
    for (int i = 0; i < n; ++i, t += 100) {
      out.push_back({t, kVkF5, false});
      out.push_back({t + 50, kVkF5, true});
    }
  };
  const auto side = [&](const std::array<int, 5>& presses) {
    const int chords = *std::max_element(presses.begin(), presses.end());
    for (int c = 1; c <= chords; ++c, t += 100) {
      for (bool up : {false, true}) {
        for (size_t k = 0; k < presses.size(); ++k) {
          if (presses[k] >= c) out.push_back({t + (up ? 50 : 0), fighters::kUnlockKeyOrder[k], up});
        }
      }
    }
  };
  taps(pre);
  side(f.p1_presses);
  taps(handover);
  side(f.p2_presses);
  out.push_back({t, '6', false});
  out.push_back({t + 2000, '6', true});
  t += 2050;
  taps(back);
  return out;
}

TEST(UnlockScript, TimelineAt1234IsExactToTheMillisecond) {
  struct Case {
    int fighter;
    sim::Millis duration;
  };
  for (const Case c : {Case{0, 4600}, Case{1, 4200}, Case{2, 5000}}) {
    const SecretFighter& f = kSecretFighters[c.fighter];
    UnlockApp app;
    const sim::Millis click = app.Click(kQuietTime, f);
    EXPECT_EQ(app.RunClick(click), click + c.duration) << f.name;
    EXPECT_EQ(Injected(app.host, click), ExpectedTimeline(f, click, 2, 5, 6)) << f.name;
  }
}

TEST(UnlockScript, AnOrderOutsideTheRingTypesBothSidesWithoutF5) {
  for (const char* order : {"1123", "abcd", "", "99999999999999999999"}) {
    for (size_t i = 0; i < kSecretFighters.size(); ++i) {
      SCOPED_TRACE(std::string(kSecretFighters[i].name) + " at '" + order + "'");
      UnlockApp app;
      app.form->SwapOrder = order;
      const sim::Millis c = app.Click(kQuietTime, kSecretFighters[i]);
      const sim::Millis durations[] = {3250, 2850, 3650};
      EXPECT_EQ(app.RunClick(c), c + durations[i]);
      const auto& game = app.host.emulator();
      EXPECT_EQ(game.f5_presses(), 0);
      EXPECT_EQ(game.order(), "1234");
      // Player 1 stays on the left: both sides and button 6 land there.
      EXPECT_EQ(game.Presses(Side::kLeft, 6), 1);
      EXPECT_EQ(game.Presses(Side::kRight, 1), 0);
      EXPECT_FALSE(app.form->ScriptRunning);
      const std::vector<Key> keys = Injected(app.host, c);
      ASSERT_FALSE(keys.empty());
      EXPECT_EQ(keys.front().time, c) << "the first chord follows the raise at once";
    }
  }
}

}  // namespace
}  // namespace quillor::testing

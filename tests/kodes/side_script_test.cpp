// The chord rule and the side script, judged by what the emulator saw and
// by the exact key timeline on the virtual clock.
#include "kodes/side_script.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kode_test_support.h"
#include "kodes/kode_row.h"

namespace quillor::kodes::test {
namespace {

using testing::SimApp;

// The chords as the game saw them: buttons per chord, in the order down.
std::vector<std::vector<int>> ChordsSeen(const sim::SimEmulator& emu) {
  std::vector<std::vector<int>> out;
  for (const auto& c : emu.chords()) out.push_back(c.buttons);
  return out;
}

struct RuleCase {
  std::array<int, 3> counts;
  std::vector<std::vector<int>> chords;  // buttons, in key order
};

TEST(ChordRule, TurnsCountsIntoShrinkingChordsInKeyOrder) {
  const std::vector<int> all = {4, 3, 5};
  auto times = [](int n, std::vector<int> c) { return std::vector<std::vector<int>>(static_cast<size_t>(n), c); };
  auto cat = [](std::vector<std::vector<int>> a, const std::vector<std::vector<int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const RuleCase cases[] = {
      {{0, 2, 0}, times(2, {3})},
      {{6, 8, 8}, cat(times(6, all), times(2, {3, 5}))},
      {{9, 8, 7}, cat(cat(times(7, all), times(1, {4, 3})), times(1, {4}))},
      {{1, 2, 3}, {{4, 3, 5}, {3, 5}, {5}}},
      {{2, 2, 7}, cat(times(2, all), times(5, {5}))},
      {{0, 3, 3}, times(3, {3, 5})},
      {{4, 4, 4}, times(4, all)},
      {{0, 0, 0}, {}},
      {{-3, 1, 0}, {{3}}},  // a negative count is no press
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.counts[0] << "," << c.counts[1] << "," << c.counts[2]);
    SimApp app;
    app.StartGame();
    TypeSideScript(*app.form, kKodeKeyOrder, {{c.counts.begin(), c.counts.end()}, 50});
    EXPECT_EQ(ChordsSeen(app.host.emulator()), c.chords);
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  }
}

TEST(ChordRule, EndWaitReplacesTheLastGap) {
  SimApp app;
  app.StartGame();
  const sim::Millis t0 = app.host.Now();
  TypeSideScript(*app.form, kKodeKeyOrder, {{0, 2, 0}, 500});
  EXPECT_EQ(app.host.Now() - t0, 650);
  const std::vector<Ev> expected = {{0, "3v"}, {50, "3^"}, {100, "3v"}, {150, "3^"}};
  EXPECT_EQ(Timeline(app.host, t0), expected);
}

TEST(ChordRule, KeysGoUpInTheOrderTheyWentDown) {
  SimApp app;
  app.StartGame();
  const sim::Millis t0 = app.host.Now();
  TypeSideScript(*app.form, kKodeKeyOrder, {{2, 1, 1}, 1000});
  const std::vector<Ev> expected = {{0, "4v"}, {0, "3v"}, {0, "5v"}, {50, "4^"}, {50, "3^"},
                                    {50, "5^"}, {100, "4v"}, {150, "4^"}};
  EXPECT_EQ(Timeline(app.host, t0), expected);
  EXPECT_EQ(app.host.Now() - t0, 1150);  // 2 chords, 1000 ms end wait
}

TEST(ChordRule, AnAbsentSideTypesNothingAndWaitsNothing) {
  SimApp app;
  app.StartGame();
  const sim::Millis t0 = app.host.Now();
  TypeSideScript(*app.form, kKodeKeyOrder, {{0, 0, 0}, 1000});
  TypeSideScript(*app.form, kKodeKeyOrder, {{}, 500});
  EXPECT_EQ(app.host.Now(), t0);
  EXPECT_TRUE(Timeline(app.host, t0).empty());
}

TEST(ChordRule, AnotherKeyOrderGivesTheSameChordsInThatOrder) {
  SimApp app;
  app.StartGame();
  const std::array<int, 3> order = {49, 54, 50};  // '1', '6', '2'
  TypeSideScript(*app.form, order, {{1, 2, 3}, 50});
  const std::vector<std::vector<int>> expected = {{1, 6, 2}, {6, 2}, {2}};
  EXPECT_EQ(ChordsSeen(app.host.emulator()), expected);
}

TEST(ChordRule, CountsBeyondTheKeyOrderAreIgnored) {
  SimApp app;
  app.StartGame();
  const sim::Millis t0 = app.host.Now();
  TypeSideScript(*app.form, std::span<const int>(kKodeKeyOrder).first(1), {{1, 5, 5}, 50});
  const std::vector<Ev> expected = {{0, "4v"}, {50, "4^"}};
  EXPECT_EQ(Timeline(app.host, t0), expected);
}

TEST(ChordRule, WithoutTheGameWindowNoKeyGoesDownButTheTimingHolds) {
  SimApp app;  // the game never opened
  app.RunUntil(600);
  const sim::Millis t0 = app.host.Now();
  TypeSideScript(*app.form, kKodeKeyOrder, {{6, 8, 8}, 50});
  EXPECT_EQ(app.host.Now() - t0, 800);
  for (const auto& k : app.host.InjectedKeys()) EXPECT_TRUE(k.up) << k.key << " went down at " << k.time;
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
}

}  // namespace
}  // namespace quillor::kodes::test

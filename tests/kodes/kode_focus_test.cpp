// A kode clicked while the game cannot take keys: another window takes the
// focus, or the game is minimized. No key-down may reach another window,
// the script keeps its timing, and the tracker stays with the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "kode_test_support.h"

namespace quillor::kodes::test {
namespace {

using sim::Side;
using sim::SimHost;
using testing::SimApp;

constexpr sim::Millis kKodeMs = 5250;  // Dark Kombat from "1234"

struct Disturbance {
  const char* name;
  std::function<void(SimHost&, sim::Millis click)> apply;
  bool raise_obeyed;
  bool game_gets_whole_kode;
};

const Disturbance kCases[] = {
    {"decoy takes the focus mid-kode, raise refused",
     [](SimHost& h, sim::Millis click) { h.FocusDecoy(click + 1000); }, false, false},
    {"decoy takes the focus mid-kode, raise obeyed",
     [](SimHost& h, sim::Millis click) { h.FocusDecoy(click + 1000); }, true, true},
    {"decoy takes the focus during a chord, raise refused",
     [](SimHost& h, sim::Millis click) { h.FocusDecoy(click + 1525); }, false, false},
    {"game minimized before the click, raise refused",
     [](SimHost& h, sim::Millis click) { h.MinimizeGame(click - 100); }, false, false},
    {"game minimized before the click, raise obeyed",
     [](SimHost& h, sim::Millis click) { h.MinimizeGame(click - 100); }, true, true},
    {"game minimized mid-kode, raise refused",
     [](SimHost& h, sim::Millis click) { h.MinimizeGame(click + 2000); }, false, false},
};

void ExpectDownsOnlyIntoTheGame(const SimHost& host) {
  for (const auto& k : host.InjectedKeys()) {
    if (!k.up) {
      EXPECT_EQ(k.window, SimHost::kGameWindow) << k.time << " key " << k.key;
    }
  }
}

std::vector<Ev> DarkKombatAt1234(const Disturbance* disturbance, SimApp& app) {
  const sim::Millis t = StartAtOrder(app, 0);
  const sim::Millis click = t + 2;
  if (disturbance != nullptr) {
    app.host.set_raise_obeyed(disturbance->raise_obeyed);
    disturbance->apply(app.host, click);
  }
  app.host.emulator().ResetCounts();
  app.HoverAndClick(t, ctl::cmdDarkKombat1);
  app.RunUntil(click + 8000);
  return Timeline(app.host, click);
}

TEST(KodeFocus, NoKeyDownReachesAnotherWindowAndTheTimingStays) {
  SimApp reference_app;
  const std::vector<Ev> reference = DarkKombatAt1234(nullptr, reference_app);
  ASSERT_EQ(reference.back().t + 50, kKodeMs);
  const auto whole = reference_app.host.emulator().KodeDigits(Side::kLeft);

  for (const Disturbance& d : kCases) {
    SCOPED_TRACE(d.name);
    SimApp app;
    const std::vector<Ev> got = DarkKombatAt1234(&d, app);
    ExpectDownsOnlyIntoTheGame(app.host);
    // What went out went out when the undisturbed script sent it.
    for (const Ev& e : got) {
      EXPECT_NE(std::find(reference.begin(), reference.end(), e), reference.end()) << e;
    }
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
    EXPECT_FALSE(app.form->ScriptRunning);
    // The tracker counted only the taps the game took.
    EXPECT_EQ(app.form->SwapOrder, app.host.emulator().order());
    if (d.game_gets_whole_kode) {
      EXPECT_EQ(got, reference);
      EXPECT_EQ(app.host.emulator().KodeDigits(Side::kLeft), whole);
      EXPECT_EQ(app.host.emulator().order(), "1234");
    } else {
      EXPECT_LT(got.size(), reference.size());
    }
  }
}

TEST(KodeFocus, ARefusedRaiseIsNotRepeatedForEveryKey) {
  SimApp app;
  const sim::Millis t = StartAtOrder(app, 0);
  app.host.set_raise_obeyed(false);
  app.host.FocusDecoy(t + 1000);
  const int raises_before = app.host.raise_count();
  app.HoverAndClick(t, ctl::cmdDarkKombat1);
  app.RunUntil(t + 8000);
  // The script's own raise at its start, then one when the focus is gone.
  EXPECT_EQ(app.host.raise_count() - raises_before, 2);
}

TEST(KodeFocus, TheGameTakingTheFocusBackTakesTheRestOfTheKeys) {
  SimApp app;
  const sim::Millis t = StartAtOrder(app, 0);
  app.host.set_raise_obeyed(false);
  app.host.FocusDecoy(t + 1000);
  app.host.RestoreGame(t + 3000);  // the user clicks the game again
  app.HoverAndClick(t, ctl::cmdDarkKombat1);
  app.RunUntil(t + 8000);
  const auto keys = app.host.InjectedKeys();
  EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const auto& k) { return !k.up && k.time > t + 3000; }));
  ExpectDownsOnlyIntoTheGame(app.host);
  EXPECT_EQ(app.form->SwapOrder, app.host.emulator().order());
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
}

}  // namespace
}  // namespace quillor::kodes::test

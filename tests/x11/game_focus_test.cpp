// The real program typing a kode while the game cannot take keys: another
// window takes the focus or grabs the keyboard mid-kode, or the game is
// minimized. No key-down may reach any window but the game, and none is
// left down.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "x11/dark_kombat_keys.h"
#include "x11/keyboard_state.h"
#include "x11/program.h"

namespace quillor::testing {
namespace {

constexpr int kKodeDoneMs = 9000;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct Case {
  const char* name;
  bool minimize_game_first;
  int decoy_after_ms;  // after the click
  bool decoy_grabs;
  bool game_gets_whole_kode;
};

const Case kCases[] = {
    // Without a window manager the raise gives the focus back at once.
    {"a decoy takes the focus mid-kode", false, 1000, false, true},
    {"a decoy grabs the keyboard mid-kode", false, 1000, true, false},
    {"the game is minimized and the keyboard grabbed", true, 0, true, false},
};

TEST(GameFocus, NoKeyDownReachesAnotherWindow) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ProgramBesideGame run;
    ASSERT_TRUE(run.ready());
    std::unique_ptr<FakeGame> decoy;
    if (c.minimize_game_first) {
      run.session.Unmap(run.game.window());
      decoy = std::make_unique<FakeGame>(Decoy(c.decoy_grabs));
    }
    run.Click(ctl::cmdDarkKombat1);
    if (!decoy) {
      Sleep(c.decoy_after_ms);
      decoy = std::make_unique<FakeGame>(Decoy(c.decoy_grabs));
    }
    ASSERT_TRUE(decoy->ready());
    Sleep(kKodeDoneMs);
    EXPECT_TRUE(decoy->KeyPresses(1, 200).empty());
    const auto got = static_cast<int>(run.game.KeyPresses(kDarkKombatPresses, 200).size());
    if (c.game_gets_whole_kode) {
      EXPECT_EQ(got, kDarkKombatPresses);
    } else {
      EXPECT_LT(got, kDarkKombatPresses);
    }
    decoy->Close();
    EXPECT_EQ(run.program.Stop(), 0);
    EXPECT_TRUE(KeysDown(run.session.display()).none());
  }
}

}  // namespace
}  // namespace quillor::testing

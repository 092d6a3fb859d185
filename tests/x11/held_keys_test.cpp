// A key the game link holds reaches the game as one press however long it
// is held: the server does not auto-repeat it, and each key's own
// auto-repeat setting comes back when it is let go of.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/game_window.h"
#include "platform/x11/linux_host.h"
#include "x11/fake_game.h"
#include "x11/keyboard_state.h"
#include "x11/keyboard_test.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

struct HeldKey {
  int vk;
  std::uint32_t keysym;
};

// F5 and the keys '1' to '6', the keys the program types.
const HeldKey kTypedKeys[] = {{116, XK_F5}, {49, XK_1}, {50, XK_2}, {51, XK_3}, {52, XK_4}, {53, XK_5}, {54, XK_6}};

class HeldKeysTest : public KeyboardTest<> {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    host_ = std::make_unique<platform::LinuxHost>();
  }
  void TearDown() override {
    host_.reset();
    KeyboardTest::TearDown();
  }
  // A key event as a script sends it: it leaves at the host's next wait.
  void Key(int vk, bool up) {
    host_->KeybdEvent(static_cast<std::uint8_t>(vk), up);
    host_->WaitForInput(host_->Now());
    // A round trip on the host's connection: the server has handled what
    // the host sent before our own connection asks it.
    host_->GetPixel(0, 0);
  }

  std::unique_ptr<platform::LinuxHost> host_;
};

TEST_F(HeldKeysTest, OnlyTheHeldKeyStopsRepeatingAndOnlyWhileHeld) {
  for (const HeldKey& key : kTypedKeys) {
    const KeySet before = KeyRepeats(display());
    ASSERT_TRUE(Repeats(key.keysym)) << key.vk;
    Key(key.vk, false);
    KeySet expected = before;
    expected.reset(KeycodeOf(display(), key.keysym));
    EXPECT_EQ(KeyRepeats(display()), expected) << key.vk;
    Key(key.vk, true);
    EXPECT_EQ(KeyRepeats(display()), before) << key.vk;
  }
}

TEST_F(HeldKeysTest, EachKeyGetsItsOwnSettingBack) {
  // The user has '4' not repeat; '5' repeats.
  SetKeyRepeat(display(), XK_4, false);
  for (bool release_all : {false, true}) {
    for (int vk : {52, 53}) Key(vk, false);
    EXPECT_FALSE(Repeats(XK_4));
    EXPECT_FALSE(Repeats(XK_5));
    if (release_all) {
      host_.reset();  // the host's end lets go of what it holds
      host_ = std::make_unique<platform::LinuxHost>();
    } else {
      for (int vk : {52, 53}) Key(vk, true);
    }
    EXPECT_FALSE(Repeats(XK_4)) << release_all;
    EXPECT_TRUE(Repeats(XK_5)) << release_all;
    EXPECT_TRUE(KeysDown(display()).none()) << release_all;
  }
}

TEST_F(HeldKeysTest, ASecondKeyDownOfAHeldKeyKeepsItsSetting) {
  Key(54, false);
  Key(54, false);
  EXPECT_FALSE(Repeats(XK_6));
  Key(54, true);
  EXPECT_TRUE(Repeats(XK_6));
  EXPECT_TRUE(KeysDown(display()).none());
}

// A key-up goes out only for a key we hold: another program's key stays
// down.
TEST_F(HeldKeysTest, AKeyUpOfAKeyWeDoNotHoldSendsNothing) {
  for (const HeldKey& key : kTypedKeys) {
    session_.Key(key.keysym, true);
    Key(key.vk, true);
    EXPECT_TRUE(Down(key.keysym)) << key.vk;
    session_.Key(key.keysym, false);
  }
}

TEST_F(HeldKeysTest, AKeyHeldLongerThanTheRepeatDelayReachesTheGameOnce) {
  session_.FocusFollowsPointer();
  FakeGame game({platform::kGameWindowTitle, 0, 0, 100, 100, 0x20, 0x20, 0x20});
  ASSERT_TRUE(game.ready());
  session_.MovePointer(50, 50);
  Key(54, false);
  // The server's repeat starts after 660 ms and comes every 40 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  Key(54, true);
  Key(116, false);
  Key(116, true);
  EXPECT_EQ(game.KeyPresses(3, 2000), (std::vector<std::uint32_t>{XK_6, XK_F5}));
}

// The unlock script holds '6' for 2000 ms: the game sees one press.
TEST(HeldKeysProgram, TheUnlocksHoldOf6IsOnePress) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  ProgramBesideGame run;
  ASSERT_TRUE(run.ready());
  KeyRepeatsKept kept(run.session.display());
  run.Click(ctl::cmdMileena1);

  // Mileena from "1234": 13 F5 taps, 16 presses on each side, one of '6'.
  std::vector<std::uint32_t> keys = run.game.KeyPresses(46, 20000);
  keys = run.game.KeyPresses(47, 500);  // and no more
  EXPECT_EQ(keys.size(), 46u);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), XK_6), 1);
  EXPECT_EQ(run.program.Stop(), 0);
  EXPECT_EQ(KeyRepeats(run.session.display()), kept.before());
}

}  // namespace
}  // namespace quillor::testing

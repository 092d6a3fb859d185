// The low-level keyboard hook that counts presses, and how the game link
// notices that Windows removed it unannounced: from the asynchronous key
// state, which under wine trails the hook by up to ~50 ms.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/virtual_key_codes.h"
#include "platform/win32/key_press_hook.h"
#include "platform/win32/win32_game_link.h"
#include "win32/support/fake_game.h"
#include "win32/support/needs.h"
#include "win32/support/program_session.h"

namespace quillor::testing {
namespace {

using platform::win32::HookLostKey;
using platform::win32::KeyLook;
using platform::win32::KeyPressHook;
using platform::win32::Win32GameLink;

struct LookCase {
  const char* what;
  KeyLook look;
  bool lost;
};

TEST(KeyPressHook, ALostHookIsToldFromAStateThatOnlyTrailsIt) {
  // now 10000 throughout; presses, down, seen; async 0x8000 down, 1 pressed.
  const LookCase cases[] = {
      {"nothing moved", {0x0000, {0, false, true}, 10000, 2000, 9990}, false},
      {"held, both down", {0x8000, {0, true, true}, 10000, 2000, 9990}, false},
      {"down 20 ms ago, state not yet", {0x0000, {1, true, true}, 10000, 9980, 9990}, false},
      {"up 40 ms ago, state still down", {0x8000, {0, false, true}, 10000, 9960, 9990}, false},
      {"press taken before, state shows it late", {0x0001, {0, false, true}, 10000, 9900, 9960}, false},
      {"press taken a while ago, looked at late", {0x0001, {0, false, true}, 10000, 9700, 9720}, false},
      {"state pressed, never looked before", {0x0001, {0, false, false}, 10000, 0, 0}, false},
      {"state down, hook up and quiet", {0x8000, {0, false, true}, 10000, 9000, 9990}, true},
      {"hook down and quiet, state up", {0x0000, {0, true, true}, 10000, 9000, 9990}, true},
      {"state pressed, hook quiet long before", {0x0001, {0, false, true}, 10000, 9000, 9990}, true},
      {"state pressed and down, key never seen", {0x8001, {0, false, false}, 10000, 0, 9990}, true},
  };
  for (const LookCase& c : cases) EXPECT_EQ(HookLostKey(c.look), c.lost) << c.what;
}

// A key no keyboard sends, so that only the test's notes reach the hook.
constexpr unsigned kQuietKey = 0x97;

struct LateCase {
  const char* what;
  std::uint32_t counted_until;  // the look that counted from the state; 0 for none
  std::uint32_t event_time;     // the key-down's own time; 0 for unknown
  int presses;
};

TEST(KeyPressHook, AKeyDownNoLaterThanTheLastCountFromTheStateIsNoPressAgain) {
  const LateCase cases[] = {
      {"a press the state counted, delivered late", 5000, 4900, 0},
      {"a press at the very moment of the look", 5000, 5000, 0},
      {"a new press after the look", 5000, 5001, 1},
      {"nothing counted from the state", 0, 4900, 1},
      {"the event's time unknown", 5000, 0, 1},
      {"delivered late, the tick wrapped since the press", 0x00000010, 0xFFFFFFF0, 0},
      {"a new press, the tick wrapped since the look", 0xFFFFFFF0, 0x00000010, 1},
  };
  for (const LateCase& c : cases) {
    KeyPressHook hook;
    if (c.counted_until != 0) hook.PressesCountedUntil(kQuietKey, c.counted_until);
    hook.Note(kQuietKey, false, c.event_time);
    const KeyPressHook::Take take = hook.TakePresses(kQuietKey);
    EXPECT_EQ(take.presses, c.presses) << c.what;
    EXPECT_TRUE(take.down) << c.what;
    EXPECT_TRUE(take.seen) << c.what;
    // Its repeats are no press either way; a press after the look is one.
    hook.Note(kQuietKey, false, c.event_time + 30);
    hook.Note(kQuietKey, true, c.event_time + 60);
    hook.Note(kQuietKey, false, c.counted_until + 100);
    EXPECT_EQ(hook.TakePresses(kQuietKey).presses, 1) << c.what;
  }
}

void Tap(int virtual_key) {
  INPUT inputs[2] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(virtual_key);
  }
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

TEST(KeyPressHook, APressCountedFromTheStateWhileTheHookWasLostIsNotCountedAgainWhenItsCallComesLate) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  Win32GameLink link;
  ASSERT_TRUE(link.hook().active());
  const int key = platform::kVkF5;
  (void)link.TakePresses(key);
  link.hook().DropSilently();
  Sleep(100);
  const DWORD pressed_at = GetTickCount();
  Tap(key);
  // The lost hook saw nothing; the state shows the press, once.
  int counted = 0;
  EXPECT_TRUE(Eventually([&] {
    counted += link.TakePresses(key).count;
    return counted > 0;
  }));
  EXPECT_EQ(counted, 1);
  ASSERT_TRUE(Eventually([&] { return link.hook().reinstalls() == 1 && !link.hook().reinstalling(); }));
  // The starved call of the lost hook arrives now.
  link.hook().Note(key, false, pressed_at);
  link.hook().Note(key, true, pressed_at + 1);
  EXPECT_EQ(link.TakePresses(key).count, 0);
  // A press after that look counts.
  Sleep(20);
  const DWORD next_at = GetTickCount();
  link.hook().Note(key, false, next_at);
  link.hook().Note(key, true, next_at + 60);
  EXPECT_EQ(link.TakePresses(key).count, 1);
}

// F5 taps at the X level as a person types them (60 ms down, 60 ms up),
// from another program: xdotool.
std::string Taps(int count) {
  std::string arguments;
  for (int tap = 0; tap < count; ++tap) arguments += " keydown F5 sleep 0.06 keyup F5 sleep 0.06";
  return arguments;
}

// Looks at F5 every 10 ms, as the tracker does, while `taps` run; the
// presses counted.
int CountWhileTapping(Win32GameLink& link, int taps) {
  std::atomic<bool> done{false};
  std::thread typist([&] {
    Xdotool(Taps(taps));
    done = true;
  });
  int presses = 0;
  while (!done) {
    presses += link.TakePresses(platform::kVkF5).count;
    Sleep(10);
  }
  typist.join();
  for (int look = 0; look < 50; ++look) {
    presses += link.TakePresses(platform::kVkF5).count;
    Sleep(10);
  }
  return presses;
}

class HookUnderTaps : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLOR_SKIP_WITHOUT_DISPLAY();
    QUILLOR_SKIP_WITHOUT_XDOTOOL();
    game_ = std::make_unique<FakeGame>();
    ASSERT_TRUE(game().ready());
    ASSERT_TRUE(link.Raise(game().window()));
    RECT rect{};
    GetWindowRect(reinterpret_cast<HWND>(game().window()), &rect);
    ASSERT_TRUE(FocusUnderPointer(rect.left + 20, rect.top + 20));
    ASSERT_TRUE(link.hook().active());
    (void)link.TakePresses(platform::kVkF5);
  }

  FakeGame& game() { return *game_; }

  std::unique_ptr<FakeGame> game_;
  Win32GameLink link;
};

TEST_F(HookUnderTaps, AHookRemovedUnannouncedIsInstalledAgainAndNoTapIsLost) {
  link.hook().DropSilently();
  Sleep(100);
  EXPECT_EQ(CountWhileTapping(link, 8), 8);
  EXPECT_EQ(link.hook().reinstalls(), 1);
  EXPECT_FALSE(link.hook().reinstalling());
  EXPECT_TRUE(link.hook().active());

  // Back in place it counts three taps between two looks: the state alone
  // would tell one.
  ASSERT_EQ(game().Keys(16, 5000).size(), 16u);
  ASSERT_EQ(Xdotool(Taps(3)), 0);
  ASSERT_EQ(game().Keys(22, 5000).size(), 22u);
  Sleep(100);
  EXPECT_EQ(link.TakePresses(platform::kVkF5).count, 3);
}

TEST_F(HookUnderTaps, AWorkingHookIsNotTakenForLostWhileTheStateTrailsIt) {
  EXPECT_EQ(CountWhileTapping(link, 40), 40);
  EXPECT_EQ(link.hook().reinstalls(), 0);
}

}  // namespace
}  // namespace quillor::testing

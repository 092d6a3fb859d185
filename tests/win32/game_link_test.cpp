// The Win32 host's game link under wine against the fake game: found by
// its exact title, raised, typed into, watched, and its pixels read.
#include <windows.h>

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/game_link.h"
#include "platform/game_window.h"
#include "platform/virtual_key_codes.h"
#include "platform/win32/win32_host.h"
#include "win32/support/fake_game.h"
#include "win32/support/needs.h"

namespace quillor::testing {
namespace {

using platform::WindowHandle;
using platform::Win32Host;

struct TitleCase {
  const char* title;
  bool found;
};

TEST(Win32GameLink, FindsTheGameOnlyByItsExactTitle) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  const TitleCase cases[] = {
      {platform::kGameWindowTitle, true},
      {"ultimate mortal kombat 3 (rev 1.2)", false},
      {"Ultimate Mortal Kombat 3 (rev 1.2) ", false},
      {"Ultimate Mortal Kombat 3", false},
  };
  for (const TitleCase& c : cases) {
    FakeGame game(FakeWindowLook{0, 0, 80, 60, 0x202020, c.title});
    ASSERT_TRUE(game.ready()) << c.title;
    Win32Host host;
    WindowHandle found = host.FindWindowA(platform::kGameWindowTitle);
    EXPECT_EQ(static_cast<bool>(found), c.found) << c.title;
    if (c.found) {
      EXPECT_EQ(found.value, game.window());
    }
  }
}

TEST(Win32GameLink, RaisesTheGameAndTapsF5AndFourThatItReceives) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  FakeGame game;
  ASSERT_TRUE(game.ready());
  Win32Host host;
  WindowHandle window = host.FindWindowA(platform::kGameWindowTitle);
  ASSERT_TRUE(window);
  EXPECT_TRUE(host.BringWindowToTop(window));
  EXPECT_EQ(host.GetForegroundWindow(), window);
  (void)host.TakeKeyPresses(platform::kVkF5);  // forget earlier presses

  host.KeybdEvent(platform::kVkF5, false);
  EXPECT_NE(host.GetAsyncKeyState(platform::kVkF5) & 0x8000, 0);
  host.KeybdEvent(platform::kVkF5, true);
  host.KeybdEvent(platform::kVk4, false);
  host.KeybdEvent(platform::kVk4, true);
  EXPECT_EQ(host.GetAsyncKeyState(platform::kVkF5) & 0x8000, 0);
  EXPECT_TRUE(Eventually([&] { return host.TakeKeyPresses(platform::kVkF5).count == 1; }));

  std::vector<KeyMessage> keys = game.Keys(4, 3000);
  ASSERT_EQ(keys.size(), 4u);
  const char kinds[] = {'D', 'U', 'D', 'U'};
  const int vks[] = {116, 116, 52, 52};
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].kind, kinds[i]) << i;
    EXPECT_EQ(keys[i].virtual_key, vks[i]) << i;
  }
}

TEST(Win32GameLink, EveryPressBetweenTwoAsksIsCounted) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  FakeGame game;
  ASSERT_TRUE(game.ready());
  Win32Host host;
  ASSERT_TRUE(host.BringWindowToTop(host.FindWindowA(platform::kGameWindowTitle)));
  (void)host.TakeKeyPresses(platform::kVkF5);
  (void)host.TakeKeyPresses(platform::kVkF3);
  for (int tap = 0; tap < 3; ++tap) {
    host.KeybdEvent(platform::kVkF5, false);
    host.KeybdEvent(platform::kVkF5, true);
  }
  ASSERT_EQ(game.Keys(6, 3000).size(), 6u);
  int presses = 0;
  EXPECT_TRUE(Eventually([&] {
    presses += host.TakeKeyPresses(platform::kVkF5).count;
    return presses == 3;
  }));
  EXPECT_EQ(presses, 3);
  EXPECT_EQ(host.TakeKeyPresses(platform::kVkF5).count, 0);
  EXPECT_EQ(host.TakeKeyPresses(platform::kVkF3).count, 0);
}

TEST(Win32GameLink, ReadsThePixelsTheGamePainted) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  FakeGame game(FakeWindowLook{40, 30, 60, 50, 0x123456, ""});
  ASSERT_TRUE(game.ready());
  Win32Host host;
  ASSERT_TRUE(host.BringWindowToTop(host.FindWindowA(platform::kGameWindowTitle)));
  struct PixelCase {
    int x;
    int y;
    std::uint32_t color;
  };
  const PixelCase cases[] = {
      {40, 30, 0x563412},  // COLORREF: red in the low byte
      {99, 79, 0x563412},
      {-1, 10, platform::kInvalidColor},
      {10, -1, platform::kInvalidColor},
      {100000, 10, platform::kInvalidColor},
  };
  for (const PixelCase& c : cases) {
    EXPECT_TRUE(Eventually([&] { return host.GetPixel(c.x, c.y) == c.color; })) << c.x << "," << c.y;
  }
}

TEST(Win32GameLink, AMinimizedGameIsRestoredAndFocusedBeforeItsKeyDown) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  FakeGame game;
  ASSERT_TRUE(game.ready());
  Win32Host host;
  platform::GameLink link(host, platform::kGameWindowTitle);
  WindowHandle window = host.FindWindowA(platform::kGameWindowTitle);
  ShowWindow(reinterpret_cast<HWND>(window.value), SW_MINIMIZE);
  ASSERT_TRUE(Eventually([&] { return host.IsIconic(window); }));
  EXPECT_FALSE(link.GameCanTakeKeys());

  link.SendKeyDown(platform::kVk4);
  link.SendKeyUp(platform::kVk4);
  EXPECT_FALSE(host.IsIconic(window));
  EXPECT_EQ(host.GetForegroundWindow(), window);
  EXPECT_EQ(Downs(game.Keys(2, 3000)), std::vector<int>{52});
}

TEST(Win32GameLink, ARaiseOfAHungMinimizedGameComesBack) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  FakeGame game(FakeWindowLook{0, 0, 80, 60, 0x202020, "", /*hung=*/true});
  ASSERT_TRUE(game.ready());
  Win32Host host;
  WindowHandle window = host.FindWindowA(platform::kGameWindowTitle);
  ASSERT_TRUE(window);
  ASSERT_TRUE(host.IsIconic(window));
  std::promise<void> returned;
  std::thread raise([&] {
    (void)host.BringWindowToTop(window);
    returned.set_value();
  });
  // A generous bound: the raise must not wait on the game at all.
  const bool came_back = returned.get_future().wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  game.Close();  // ends a wait on the game, should there be one
  raise.join();
  EXPECT_TRUE(came_back);
}

TEST(Win32GameLink, NoKeyDownWithoutTheGameAndAHeldKeyIsAlwaysLetGo) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  auto game = std::make_unique<FakeGame>(FakeWindowLook{});
  ASSERT_TRUE(game->ready());
  Win32Host host;
  platform::GameLink link(host, platform::kGameWindowTitle);
  link.SendKeyDown(platform::kVk6);
  EXPECT_NE(host.GetAsyncKeyState(platform::kVk6) & 0x8000, 0);
  game.reset();  // the game closes while '6' is held

  EXPECT_FALSE(host.FindWindowA(platform::kGameWindowTitle));
  link.SendKeyDown(platform::kVk5);
  EXPECT_EQ(host.GetAsyncKeyState(platform::kVk5) & 0x8000, 0);
  link.SendKeyUp(platform::kVk6);
  EXPECT_EQ(host.GetAsyncKeyState(platform::kVk6) & 0x8000, 0);
}

TEST(Win32GameLink, TheHostLetsGoOfHeldKeysWhenItEnds) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  FakeGame game;
  ASSERT_TRUE(game.ready());
  {
    Win32Host host;
    ASSERT_TRUE(host.FindWindowA(platform::kGameWindowTitle));
    host.KeybdEvent(platform::kVk3, false);
    host.KeybdEvent(platform::kVkF5, false);
  }
  EXPECT_EQ(GetAsyncKeyState(platform::kVk3) & 0x8000, 0);
  EXPECT_EQ(GetAsyncKeyState(platform::kVkF5) & 0x8000, 0);
  std::vector<KeyMessage> keys = game.Keys(4, 3000);
  int ups = 0;
  for (const KeyMessage& key : keys) ups += key.kind == 'U' ? 1 : 0;
  EXPECT_EQ(ups, 2);
}

}  // namespace
}  // namespace quillor::testing

// The Linux host's game link against a fake game window under X.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/game_link.h"
#include "platform/game_window.h"
#include "platform/virtual_key_codes.h"
#include "platform/x11/linux_host.h"
#include "x11/fake_game.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using platform::kInvalidColor;
using platform::LinuxHost;
using platform::WindowHandle;

using platform::kGameWindowTitle;
using platform::kVk1;
using platform::kVk4;
using platform::kVk6;
using platform::kVkF3;
using platform::kVkF5;


class GameLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLOR_SKIP_WITHOUT_DISPLAY();
    ASSERT_NE(session_.display(), nullptr);
    // Keys go to the window under the pointer, and the pointer is away
    // from every window: only a raise gives the game the keys.
    session_.FocusFollowsPointer();
    session_.MovePointer(session_.screen_width() - 1, session_.screen_height() - 1);
  }
  void Tap(int vk) {
    host_.KeybdEvent(static_cast<std::uint8_t>(vk), false);
    host_.KeybdEvent(static_cast<std::uint8_t>(vk), true);
  }
  // Key events leave at the host's next wait, and what the server then
  // tells comes back as events: a wait sees both through.
  static void Settle(LinuxHost& host) { host.WaitForInput(host.Now() + 150); }
  // The host knows of keys from the events it reads in its waits.
  bool Down(int vk) {
    host_.WaitForInput(host_.Now() + 10);
    return (host_.GetAsyncKeyState(vk) & 0x8000) != 0;
  }

  XSession session_;
  LinuxHost host_;
};

TEST_F(GameLinkTest, FindsTheGameWindowByItsExactTitle) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  EXPECT_EQ(host_.FindWindowA(kGameWindowTitle), WindowHandle{game.window()});
  EXPECT_TRUE(host_.IsWindow(WindowHandle{game.window()}));
}

TEST_F(GameLinkTest, TitlesThatAreNotExactlyTheGamesFindNothing) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  const std::string title = kGameWindowTitle;
  for (const std::string& other : {std::string("Ultimate Mortal Kombat 3"), title + " ", title.substr(1),
                                   std::string("ultimate mortal kombat 3 (rev 1.2)"), std::string("No such window"),
                                   std::string()}) {
    EXPECT_FALSE(host_.FindWindowA(other)) << "'" << other << "'";
  }
}

TEST_F(GameLinkTest, RaiseGivesTheGameTheTappedKeys) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  WindowHandle window = host_.FindWindowA(kGameWindowTitle);
  ASSERT_TRUE(window);
  EXPECT_TRUE(host_.BringWindowToTop(window));
  Tap(kVkF5);
  Tap(kVk4);
  Settle(host_);
  EXPECT_EQ(game.KeyPresses(2, 3000), (std::vector<std::uint32_t>{XK_F5, XK_4}));
}

TEST_F(GameLinkTest, GameLinkTapsReachTheGameAndLeaveNoKeyDown) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  platform::GameLink link(host_, kGameWindowTitle);
  EXPECT_TRUE(link.RaiseGameWindow());
  for (int vk : {kVkF5, kVk1, kVk6}) {
    link.SendKeyDown(vk);
    link.SendKeyUp(vk);
  }
  link.SendKeyDown(kVk4);
  link.Close();
  Settle(host_);
  EXPECT_EQ(game.KeyPresses(4, 3000), (std::vector<std::uint32_t>{XK_F5, XK_1, XK_6, XK_4}));
  Settle(host_);
  for (int vk : {kVkF5, kVk1, kVk6, kVk4}) EXPECT_EQ(host_.GetAsyncKeyState(vk) & 0x8000, 0) << vk;
}

TEST_F(GameLinkTest, AGameThatTookTheFocusBeforeTheHostFollowedItHasIt) {
  // The game takes the focus as it maps, before the host reads of it.
  FakeWindowLook design = StandInGame();
  design.take_focus = true;
  FakeGame game(design);
  ASSERT_TRUE(game.ready());
  const WindowHandle window = host_.FindWindowA(kGameWindowTitle);
  ASSERT_EQ(window, WindowHandle{game.window()});
  EXPECT_EQ(host_.GetForegroundWindow(), window);
  platform::GameLink link(host_, kGameWindowTitle);
  EXPECT_TRUE(link.GameCanTakeKeys());
  link.SendKeyDown(kVk1);
  link.SendKeyUp(kVk1);
  Settle(host_);
  EXPECT_EQ(game.KeyPresses(1, 3000), (std::vector<std::uint32_t>{XK_1}));
}

// BringWindowToTop answers whether the game has the focus now, not
// whether the requests went out.
TEST_F(GameLinkTest, ARaiseIsTrueOnlyWhenTheGameGotTheFocus) {
  struct Case {
    const char* name;
    bool grab;  // another client holds the keyboard
    bool focused;
  };
  const Case cases[] = {{"nothing in the way", false, true}, {"another client grabs the keyboard", true, false}};
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  const WindowHandle window{game.window()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.FocusFollowsPointer();
    if (c.grab) {
      ASSERT_TRUE(session_.GrabKeyboard(true));
    }
    EXPECT_EQ(host_.BringWindowToTop(window), c.focused);
    EXPECT_EQ(host_.GetForegroundWindow() == window, c.focused);
    if (c.grab) session_.GrabKeyboard(false);
  }
}

// A grab whose end no window the host follows is told of: the window that
// had the focus went while the keyboard was grabbed on the root, so the
// focus fell back to the root and the ungrab moved it nowhere. The game
// that then takes the focus must get the keys.
TEST_F(GameLinkTest, AGrabThatEndedUnseenKeepsNoKeyFromTheGame) {
  FakeWindowLook other{"Some other program", 400, 300, 200, 150, 0xC0, 0x10, 0x20};
  other.take_focus = true;
  FakeGame focused(other);
  ASSERT_TRUE(focused.ready());
  const WindowHandle focused_window{focused.window()};
  ASSERT_TRUE(Eventually([&] { return host_.GetForegroundWindow() == focused_window; }));
  ASSERT_TRUE(session_.GrabKeyboard(true));
  ASSERT_TRUE(Eventually([&] { return !host_.GetForegroundWindow(); }));
  focused.Close();
  ASSERT_TRUE(Eventually([&] { return !host_.IsWindow(focused_window); }));
  session_.GrabKeyboard(false);
  Settle(host_);
  // The game maps and focuses itself before the host reads of it.
  FakeWindowLook design = StandInGame();
  design.take_focus = true;
  FakeGame game(design);
  ASSERT_TRUE(game.ready());
  platform::GameLink link(host_, kGameWindowTitle);
  link.SendKeyDown(kVk1);
  link.SendKeyUp(kVk1);
  Settle(host_);
  EXPECT_EQ(game.KeyPresses(1, 3000), (std::vector<std::uint32_t>{XK_1}));
  EXPECT_EQ(host_.GetForegroundWindow(), WindowHandle{game.window()});
}

TEST_F(GameLinkTest, RaiseBringsTheGameAboveACoveringWindow) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  FakeGame cover({"Some other program", 100, 100, 200, 150, 0xC0, 0x10, 0x20});
  ASSERT_TRUE(cover.ready());
  ASSERT_TRUE(Eventually([&] { return host_.GetPixel(150, 150) == 0x2010C0u; }));
  EXPECT_TRUE(host_.BringWindowToTop(host_.FindWindowA(kGameWindowTitle)));
  EXPECT_TRUE(Eventually([&] { return host_.GetPixel(150, 150) == 0x563412u; }));
}

TEST_F(GameLinkTest, ReadsTheExactColourTheGameShows) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  // Red in the low byte, as COLORREF.
  EXPECT_TRUE(Eventually([&] { return host_.GetPixel(40, 50) == 0x563412u; }));
  EXPECT_EQ(host_.GetPixel(40 + 319, 50 + 239), 0x563412u);
}

TEST_F(GameLinkTest, PixelsOffTheScreenAreInvalid) {
  const int w = session_.screen_width();
  const int h = session_.screen_height();
  const int points[][2] = {{-1, 0}, {0, -1}, {w, 0}, {0, h}, {w + 500, h + 500}, {-100000, 165}, {1 << 30, 1 << 30}};
  for (const auto& p : points) EXPECT_EQ(host_.GetPixel(p[0], p[1]), kInvalidColor) << p[0] << "," << p[1];
  EXPECT_NE(host_.GetPixel(w - 1, h - 1), kInvalidColor);
}

TEST_F(GameLinkTest, AsyncKeyStateSeesDownNowAndPressedSinceTheLastAsk) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(host_.BringWindowToTop(WindowHandle{game.window()}));
  host_.GetAsyncKeyState(kVkF5);  // forget earlier presses
  EXPECT_EQ(host_.GetAsyncKeyState(kVkF5), 0);

  host_.KeybdEvent(kVkF5, false);
  Settle(host_);
  EXPECT_EQ(static_cast<std::uint16_t>(host_.GetAsyncKeyState(kVkF5)), 0x8001u);  // down, newly pressed
  EXPECT_EQ(static_cast<std::uint16_t>(host_.GetAsyncKeyState(kVkF5)), 0x8000u);  // still down
  host_.KeybdEvent(kVkF5, true);
  Settle(host_);
  EXPECT_EQ(host_.GetAsyncKeyState(kVkF5), 0);

  // A whole press between two asks is still reported, once.
  Tap(kVkF5);
  Settle(host_);
  EXPECT_EQ(host_.GetAsyncKeyState(kVkF5), 1);
  EXPECT_EQ(host_.GetAsyncKeyState(kVkF5), 0);
  // Asking for F3 does not forget an F5 press, nor the other way round.
  Tap(kVkF5);
  Tap(kVkF3);
  Settle(host_);
  EXPECT_EQ(host_.GetAsyncKeyState(kVkF3), 1);
  EXPECT_EQ(host_.GetAsyncKeyState(kVkF5), 1);
}

TEST_F(GameLinkTest, SeesPressesMadeByOtherPrograms) {
  host_.GetAsyncKeyState(kVkF5);
  session_.Key(XK_F5, true);
  Settle(host_);
  EXPECT_EQ(static_cast<std::uint16_t>(host_.GetAsyncKeyState(kVkF5)), 0x8001u);
  session_.Key(XK_F5, false);
  session_.Key(XK_F3, true);
  session_.Key(XK_F3, false);
  Settle(host_);
  EXPECT_EQ(host_.GetAsyncKeyState(kVkF5), 0);
  EXPECT_EQ(host_.GetAsyncKeyState(kVkF3), 1);
}

// The tracker asks for F5 every 10 ms but may be late (a stall): every
// press made since its last ask counts, a held key (auto-repeating or
// not) once. Key activity counts each key going down or up.
TEST_F(GameLinkTest, EveryPressSinceTheLastAskIsCountedOnce) {
  struct Case {
    const char* name;
    std::function<void()> keys;
    int presses;
    int moves;
  };
  const Case cases[] = {
      {"three taps of the user's",
       [&] {
         for (int i = 0; i < 3; ++i) {
           session_.Key(XK_F5, true);
           session_.Key(XK_F5, false);
         }
       },
       3, 6},
      {"two taps of ours",
       [&] {
         Tap(kVkF5);
         Tap(kVkF5);
       },
       2, 4},
      {"held past the repeat delay", [&] {
         session_.Key(XK_F5, true);
         std::this_thread::sleep_for(std::chrono::milliseconds(1000));
         session_.Key(XK_F5, false);
       }, 1, 2},
      {"nothing", [] {}, 0, 0},
  };
  for (const Case& c : cases) {
    (void)host_.TakeKeyPresses(kVkF5);  // forget earlier presses
    const std::int64_t activity = host_.KeyActivity();
    c.keys();
    Settle(host_);
    EXPECT_EQ(host_.KeyActivity() - activity, c.moves) << c.name;
    EXPECT_EQ(host_.TakeKeyPresses(kVkF5).count, c.presses) << c.name;
    EXPECT_EQ(host_.TakeKeyPresses(kVkF5).count, 0) << c.name;
    EXPECT_EQ(host_.TakeKeyPresses(kVkF3).count, 0) << c.name;
  }
}

// A sleeping tracker is woken by a key of any program going down or up,
// and by nothing else.
TEST_F(GameLinkTest, AWaitForKeysEndsWhenAKeyMovesAndOnlyThen) {
  Settle(host_);
  std::int64_t activity = host_.KeyActivity();
  ASSERT_NE(activity, platform::kNoKeyActivity);
  platform::Millis start = host_.Now();
  host_.WaitForInputOrKeys(start + 300, activity);
  EXPECT_GE(host_.Now() - start, 300);
  EXPECT_EQ(host_.KeyActivity(), activity);
  for (bool down : {true, false}) {
    std::thread user([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      session_.Key(XK_F3, down);
    });
    start = host_.Now();
    host_.WaitForInputOrKeys(start + 10000, activity);
    user.join();
    EXPECT_LT(host_.Now() - start, 5000) << down;
    EXPECT_GT(host_.KeyActivity(), activity) << down;
    EXPECT_EQ(host_.GetAsyncKeyState(kVkF3) & 0x8000, down ? 0x8000 : 0);
    activity = host_.KeyActivity();
  }
}

TEST_F(GameLinkTest, AVanishedGameWindowIsNotFoundAndCannotBeRaised) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  WindowHandle window = host_.FindWindowA(kGameWindowTitle);
  ASSERT_TRUE(window);
  game.Close();
  ASSERT_TRUE(Eventually([&] { return !host_.IsWindow(window); }));
  EXPECT_FALSE(host_.FindWindowA(kGameWindowTitle));
  EXPECT_FALSE(host_.BringWindowToTop(window));
  EXPECT_FALSE(host_.BringWindowToTop(WindowHandle{}));
  EXPECT_FALSE(host_.IsWindow(WindowHandle{}));
  EXPECT_FALSE(host_.IsWindow(WindowHandle{0xFFFFFFFFFFull}));
}

TEST_F(GameLinkTest, TheHostReleasesKeysItStillHoldsWhenItEnds) {
  {
    LinuxHost leaving;
    leaving.KeybdEvent(kVk4, false);
    Settle(leaving);
    EXPECT_TRUE(Eventually([&] { return Down(kVk4); }));
  }
  EXPECT_TRUE(Eventually([&] { return !Down(kVk4); }));
}

TEST(GameLinkWithoutDisplay, AnswersNotFound) {
  LinuxHost host(kNoDisplay);
  EXPECT_FALSE(host.game_link_connected());
  EXPECT_FALSE(host.FindWindowA(kGameWindowTitle));
  EXPECT_FALSE(host.BringWindowToTop(WindowHandle{42}));
  EXPECT_FALSE(host.IsWindow(WindowHandle{42}));
  host.KeybdEvent(kVkF5, false);
  host.KeybdEvent(kVkF5, true);
  EXPECT_EQ(host.GetAsyncKeyState(kVkF5), 0);
  EXPECT_EQ(host.GetPixel(184, 165), kInvalidColor);
}

}  // namespace
}  // namespace quillor::testing

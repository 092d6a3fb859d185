// The Linux host's game link under a real window manager, which frames the
// game, iconifies it, and hands out the focus itself. Runs on a private
// server of its own, never on the shared display of the other x11 tests.

// gtest before Xlib, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
// clang-format on

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/game_link.h"
#include "platform/game_window.h"
#include "platform/virtual_key_codes.h"
#include "platform/x11/linux_host.h"
#include "x11/dark_kombat_keys.h"
#include "x11/fake_game.h"
#include "x11/keyboard_state.h"
#include "x11/managed_display.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using platform::GameLink;
using platform::kGameWindowTitle;
using platform::LinuxHost;
using platform::WindowHandle;

constexpr int kKeys[] = {platform::kVkF5, platform::kVk1, platform::kVk4};
const std::vector<std::uint32_t> kKeysyms = {XK_F5, XK_1, XK_4};


class WindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ManagedDisplay::Available()) GTEST_SKIP() << "Xvfb or openbox is not installed";
    desktop_ = std::make_unique<ManagedDisplay>();
    ASSERT_TRUE(desktop_->ready()) << "Xvfb with openbox did not start";
    if (const char* old = std::getenv("DISPLAY")) old_display_ = old;
    // The host, the session and the fake games' children all connect here.
    setenv("DISPLAY", desktop_->name().c_str(), 1);
    session_ = std::make_unique<XSession>();
    ASSERT_NE(session_->display(), nullptr);
    host_ = std::make_unique<LinuxHost>();
    ASSERT_TRUE(host_->game_link_connected());
  }
  void TearDown() override {
    host_.reset();
    session_.reset();
    desktop_.reset();
    if (old_display_) {
      setenv("DISPLAY", old_display_->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }

  WindowHandle Find() { return host_->FindWindowA(kGameWindowTitle); }
  // Key events leave at the host's next wait; what the server then tells
  // comes back in the waits after.
  void Settle() { host_->WaitForInput(host_->Now() + 150); }
  bool NoneOfTheKeysDown() {
    Settle();
    for (int vk : kKeys) {
      if ((host_->GetAsyncKeyState(vk) & 0x8000) != 0) return false;
    }
    return KeysDown(session_->display()).none();
  }
  void Tap(GameLink& link) {
    for (int vk : kKeys) {
      link.SendKeyDown(vk);
      link.SendKeyUp(vk);
    }
    Settle();
  }

  // Another client changes the window's titles, as a program renaming its
  // own window does.
  void Retitle(std::uint64_t window, const std::string& title) {
    Display* d = session_->display();
    XStoreName(d, window, title.c_str());
    XChangeProperty(d, window, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XSync(d, False);
  }
  // Asks the manager to iconify the window, as a pager or xdotool does.
  void Iconify(std::uint64_t window) {
    Display* d = session_->display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_CHANGE_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = IconicState;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(d, False);
  }
  // The window's parent: a frame of the manager's, once it manages it.
  Window Parent(std::uint64_t window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(session_->display(), window, &root, &parent, &children, &count) == 0) return 0;
    if (children != nullptr) XFree(children);
    return parent;
  }
  bool Framed(std::uint64_t window) {
    const Window parent = Parent(window);
    return parent != 0 && parent != DefaultRootWindow(session_->display());
  }
  // Started, framed by the manager and found by the host.
  bool Managed(const FakeGame& game) {
    return game.ready() && Eventually([&] { return Framed(game.window()) && Find() == WindowHandle{game.window()}; });
  }

  std::unique_ptr<ManagedDisplay> desktop_;
  std::optional<std::string> old_display_;
  std::unique_ptr<XSession> session_;
  std::unique_ptr<LinuxHost> host_;
};

TEST_F(WindowManagerTest, FindsTheFramedGameOnlyByItsExactTitle) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(Eventually([&] { return Framed(game.window()); }));
  // A host started after the game was framed reads it from the manager.
  LinuxHost late;
  for (LinuxHost* host : {host_.get(), &late}) {
    EXPECT_TRUE(Eventually([&] { return host->FindWindowA(kGameWindowTitle) == WindowHandle{game.window()}; }));
    EXPECT_TRUE(host->IsWindow(WindowHandle{game.window()}));
    EXPECT_FALSE(host->FindWindowA(std::string(kGameWindowTitle) + " "));
    EXPECT_FALSE(host->FindWindowA(std::string(kGameWindowTitle).substr(1)));
  }
}

TEST_F(WindowManagerTest, AHostStartedLaterReadsTheGamesStateFromTheManager) {
  FakeGame game(StandInGame());
  ASSERT_TRUE(Managed(game));
  const WindowHandle handle{game.window()};
  // The manager gives a new window the focus.
  ASSERT_TRUE(Eventually([&] { return host_->GetForegroundWindow() == handle; }));
  EXPECT_EQ(LinuxHost().GetForegroundWindow(), handle);
  Iconify(game.window());
  ASSERT_TRUE(Eventually([&] { return host_->IsIconic(handle); }));
  LinuxHost late;
  EXPECT_EQ(late.FindWindowA(kGameWindowTitle), handle);
  EXPECT_TRUE(late.IsIconic(handle));
  EXPECT_NE(late.GetForegroundWindow(), handle);
  EXPECT_TRUE(late.BringWindowToTop(handle));
  EXPECT_FALSE(late.IsIconic(handle));
  EXPECT_EQ(late.GetForegroundWindow(), handle);
}

TEST_F(WindowManagerTest, FollowsTheGameComingRenamedAndGoing) {
  ASSERT_FALSE(Find());
  FakeGame game(StandInGame());
  ASSERT_TRUE(Managed(game)) << "a game that comes after the host";
  const WindowHandle handle{game.window()};
  Retitle(game.window(), "MAME32k: no game running");
  EXPECT_TRUE(Eventually([&] { return !Find(); }));
  Retitle(game.window(), kGameWindowTitle);
  EXPECT_TRUE(Eventually([&] { return Find() == handle; }));
  game.Close();
  EXPECT_TRUE(Eventually([&] { return !Find(); }));
  EXPECT_FALSE(host_->IsWindow(handle));
}

// Names each case of a table by its `name`.
constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// The game, new to the host, can take keys once the manager focuses it, or
// cannot at first: then the host's raise (or the GameLink's own, at the
// first key-down) must restore it and give it the focus.
struct RaiseCase {
  const char* name;
  bool iconify;
  bool decoy_focused;
  bool raise_first;  // BringWindowToTop before the keys, else the link raises
};
void PrintTo(const RaiseCase& c, std::ostream* out) { *out << c.name; }

class RaiseTest : public WindowManagerTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(RaiseTest, TheRaisedGameHasTheFocusAndGetsTheKeys) {
  const RaiseCase& c = GetParam();
  FakeGame game(StandInGame());
  ASSERT_TRUE(Managed(game));
  const WindowHandle handle{game.window()};
  std::unique_ptr<FakeGame> decoy;
  if (c.iconify) {
    Iconify(game.window());
    ASSERT_TRUE(Eventually([&] { return host_->IsIconic(handle); }));
  }
  if (c.decoy_focused) {
    decoy = std::make_unique<FakeGame>(Decoy(false, 500, 400));
    ASSERT_TRUE(decoy->ready());
    ASSERT_TRUE(Eventually([&] { return host_->GetForegroundWindow() != handle; }));
  }
  GameLink link(*host_, kGameWindowTitle);
  EXPECT_EQ(link.GameCanTakeKeys(), !c.iconify && !c.decoy_focused);
  if (c.raise_first) {
    EXPECT_TRUE(host_->BringWindowToTop(handle));
    EXPECT_FALSE(host_->IsIconic(handle));
    EXPECT_EQ(host_->GetForegroundWindow(), handle);
  }
  Tap(link);
  EXPECT_EQ(game.KeyPresses(kKeysyms.size(), 3000), kKeysyms);
  if (decoy) {
    EXPECT_TRUE(decoy->KeyPresses(1, 200).empty());
  }
  EXPECT_FALSE(host_->IsIconic(handle));
  EXPECT_EQ(host_->GetForegroundWindow(), handle);
  EXPECT_TRUE(NoneOfTheKeysDown());
}

const RaiseCase kRaiseCases[] = {
    {"FocusedByTheManagerWhenMapped", false, false, false},
    {"IconifiedRaisedByTheHost", true, false, true},
    {"IconifiedRaisedByTheLink", true, false, false},
    {"BehindAFocusedDecoyRaisedByTheLink", false, true, false},
    {"IconifiedWithAFocusedDecoyRaisedByTheLink", true, true, false},
};
INSTANTIATE_TEST_SUITE_P(Openbox, RaiseTest, ::testing::ValuesIn(kRaiseCases), kCaseName);

// The game cannot be made to take keys: no key-down may reach the decoy
// that has the focus, and none is left down.
struct RefuseCase {
  const char* name;
  bool withdraw_game;  // unmapped by a client, as its program hiding it: unmanaged
  bool decoy_grabs;
};
void PrintTo(const RefuseCase& c, std::ostream* out) { *out << c.name; }

class RefuseTest : public WindowManagerTest, public ::testing::WithParamInterface<RefuseCase> {};

TEST_P(RefuseTest, NoKeyDownReachesTheFocusedDecoy) {
  const RefuseCase& c = GetParam();
  FakeGame game(StandInGame());
  ASSERT_TRUE(Managed(game));
  const WindowHandle handle{game.window()};
  if (c.withdraw_game) {
    session_->Unmap(game.window());
    ASSERT_TRUE(Eventually([&] { return host_->IsIconic(handle) && !Framed(game.window()); }));
  }
  FakeGame decoy(Decoy(c.decoy_grabs, 500, 400));
  ASSERT_TRUE(decoy.ready());
  ASSERT_TRUE(Eventually([&] { return host_->GetForegroundWindow() != handle; }));
  // The raise is refused, and says so.
  EXPECT_FALSE(host_->BringWindowToTop(handle));
  GameLink link(*host_, kGameWindowTitle);
  Tap(link);
  EXPECT_FALSE(link.GameCanTakeKeys());
  EXPECT_TRUE(decoy.KeyPresses(1, 300).empty());
  EXPECT_TRUE(game.KeyPresses(1, 0).empty());
  EXPECT_FALSE(link.HoldingAny());
  EXPECT_TRUE(NoneOfTheKeysDown());
}

const RefuseCase kRefuseCases[] = {
    {"TheDecoyGrabsTheKeyboard", false, true},
    {"TheGameIsWithdrawnByItsProgram", true, false},
};
INSTANTIATE_TEST_SUITE_P(Openbox, RefuseTest, ::testing::ValuesIn(kRefuseCases), kCaseName);

// The whole program, started before the game as a person often does: the
// manager focuses the game as it opens, the click on the program takes the
// focus away from it, and the kode still reaches the game whole.
TEST_F(WindowManagerTest, TheProgramStartedFirstTypesAKodeIntoTheGame) {
  Program program;
  const std::uint64_t window = ProgramWindow(*host_);
  ASSERT_NE(window, 0u);
  FakeGame game(StandInGame());
  ASSERT_TRUE(Managed(game));
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // the program's watcher sees the game
  ClickButton(*session_, window, ctl::cmdDarkKombat1);
  ExpectDarkKombat(game.KeyPresses(kDarkKombatPresses, 20000));
  EXPECT_EQ(program.Stop(), 0);
  EXPECT_TRUE(NoneOfTheKeysDown());
}

}  // namespace
}  // namespace quillor::testing

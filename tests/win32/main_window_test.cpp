// The Win32 host's own window under wine: a centred layered popup with a
// task-bar entry, frames in the right byte order, alpha, moves, and the
// messages that become input events.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/win32/held_keys.h"
#include "platform/win32/win32_host.h"
#include "platform/win32/win32_window.h"
#include "platform/virtual_key_codes.h"
#include "win32/support/fake_game.h"
#include "win32/support/needs.h"

namespace quillor::testing {
namespace {

using platform::EditKey;
using platform::InputEvent;
using platform::Win32Host;

constexpr int kWidth = 229;
constexpr int kHeight = 451;

class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLOR_SKIP_WITHOUT_DISPLAY();
    icon_ = ui::Image(32, 32, ui::Rgb(200, 10, 10));
    ASSERT_TRUE(host_.CreateMainWindow({"Quillor 1.1", kWidth, kHeight, &icon_}));
    hwnd_ = static_cast<HWND>(host_.window_handle());
  }

  // Every event the window's pending messages give.
  std::vector<InputEvent> Events() {
    std::vector<InputEvent> out;
    InputEvent event;
    while (host_.PollInput(event)) out.push_back(event);
    return out;
  }

  ui::Image icon_;
  Win32Host host_;
  HWND hwnd_ = nullptr;
};

TEST_F(Win32Window, IsACentredLayeredPopupWithATaskBarEntryShownOnItsFirstFrame) {
  char title[64] = {};
  GetWindowTextA(hwnd_, title, sizeof title);
  EXPECT_STREQ(title, "Quillor 1.1");
  LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
  LONG ex_style = GetWindowLongA(hwnd_, GWL_EXSTYLE);
  EXPECT_NE(style & WS_POPUP, 0);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0);
  EXPECT_NE(ex_style & WS_EX_LAYERED, 0);
  EXPECT_NE(ex_style & WS_EX_APPWINDOW, 0);
  EXPECT_NE(SendMessageW(hwnd_, WM_GETICON, ICON_BIG, 0), 0);

  RECT rect;
  ASSERT_TRUE(GetWindowRect(hwnd_, &rect));
  EXPECT_EQ(rect.left, (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2);
  EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2);
  EXPECT_EQ(rect.right - rect.left, kWidth);
  EXPECT_EQ(rect.bottom - rect.top, kHeight);
  EXPECT_FALSE(IsWindowVisible(hwnd_));

  host_.Present(ui::Image(kWidth, kHeight, ui::Rgb(1, 2, 3)));
  EXPECT_TRUE(IsWindowVisible(hwnd_));
}

TEST_F(Win32Window, FramesReachTheScreenInColorrefOrder) {
  ui::Image frame(kWidth, kHeight, ui::Rgb(0x12, 0x34, 0x56));
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) frame.Set(x, y, ui::Rgb(0xF0, 0x80, 0x10));
  }
  host_.Present(frame);
  platform::ScreenPoint at = host_.WindowPosition();
  EXPECT_TRUE(Eventually([&] { return host_.GetPixel(at.x + 2, at.y + 2) == ui::Rgb(0xF0, 0x80, 0x10); }));
  EXPECT_TRUE(Eventually([&] { return host_.GetPixel(at.x + 100, at.y + 200) == ui::Rgb(0x12, 0x34, 0x56); }));
}

TEST_F(Win32Window, AlphaIsReadBackFromTheLayeredWindow) {
  host_.Present(ui::Image(kWidth, kHeight, 0));
  for (int alpha : {0, 77, 128, 255}) {
    ASSERT_TRUE(host_.SetWindowAlpha(static_cast<std::uint8_t>(alpha)));
    BYTE got = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(hwnd_, nullptr, &got, &flags));
    EXPECT_EQ(got, alpha);
    EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA));
  }
}

TEST_F(Win32Window, MovesAndMinimizes) {
  host_.Present(ui::Image(kWidth, kHeight, 0));
  host_.MoveWindow({10, 20});
  RECT rect;
  ASSERT_TRUE(GetWindowRect(hwnd_, &rect));
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(host_.WindowPosition().x, 10);
  EXPECT_EQ(host_.WindowPosition().y, 20);
  host_.MinimizeWindow();
  EXPECT_TRUE(Eventually([&] { return IsIconic(hwnd_) != 0; }));
}

TEST_F(Win32Window, ButtonsCaptureThePointerUntilTheyAreLetGo) {
  host_.Present(ui::Image(kWidth, kHeight, 0));
  Events();
  PostMessageW(hwnd_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
  PostMessageW(hwnd_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-3, 500));
  std::vector<InputEvent> events = Events();
  EXPECT_EQ(GetCapture(), hwnd_);
  PostMessageW(hwnd_, WM_LBUTTONUP, 0, MAKELPARAM(-3, 500));
  for (const InputEvent& event : Events()) events.push_back(event);
  EXPECT_EQ(GetCapture(), nullptr);

  struct Expected {
    InputEvent::Kind kind;
    int button;
    int x;
    int y;
  };
  const Expected expected[] = {
      {InputEvent::Kind::kMouseDown, platform::kLeftButton, 5, 6},
      {InputEvent::Kind::kMouseMove, platform::kLeftButton, -3, 500},
      {InputEvent::Kind::kMouseUp, platform::kLeftButton, -3, 500},
  };
  ASSERT_EQ(events.size(), std::size(expected));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, expected[i].kind) << i;
    EXPECT_EQ(events[i].button, expected[i].button) << i;
    EXPECT_EQ(events[i].x, expected[i].x) << i;
    EXPECT_EQ(events[i].y, expected[i].y) << i;
  }
}

TEST_F(Win32Window, TypedCharactersArriveAsUtf8) {
  struct CharCase {
    std::vector<wchar_t> units;
    std::string text;  // empty: no event
  };
  const CharCase cases[] = {
      {{L'7'}, "7"},
      {{0x00E9}, "\xC3\xA9"},
      {{0x20AC}, "\xE2\x82\xAC"},
      {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
      {{0x16}, ""},    // Ctrl+V's control character
      {{0x08}, ""},    // backspace comes as a key
      {{0xDE00}, ""},  // a lone low surrogate
  };
  for (const CharCase& c : cases) {
    for (wchar_t unit : c.units) PostMessageW(hwnd_, WM_CHAR, unit, 0);
    std::vector<InputEvent> events = Events();
    if (c.text.empty()) {
      EXPECT_TRUE(events.empty()) << static_cast<int>(c.units[0]);
      continue;
    }
    ASSERT_EQ(events.size(), 1u) << static_cast<int>(c.units[0]);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::kText);
    EXPECT_EQ(events[0].text, c.text);
  }
}

TEST_F(Win32Window, EditKeysAndCtrlVPasteFromTheClipboard) {
  const std::pair<WPARAM, EditKey> keys[] = {
      {VK_BACK, EditKey::kBackspace}, {VK_DELETE, EditKey::kDelete}, {VK_LEFT, EditKey::kLeft},
      {VK_RIGHT, EditKey::kRight},    {VK_HOME, EditKey::kHome},     {VK_END, EditKey::kEnd},
  };
  for (const auto& [vk, edit] : keys) {
    PostMessageW(hwnd_, WM_KEYDOWN, vk, 0);
    std::vector<InputEvent> events = Events();
    ASSERT_EQ(events.size(), 1u) << vk;
    EXPECT_EQ(events[0].kind, InputEvent::Kind::kEditKey);
    EXPECT_EQ(events[0].edit_key, edit);
  }

  const wchar_t text[] = L"12\u20AC";
  ASSERT_TRUE(OpenClipboard(hwnd_));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
  std::memcpy(GlobalLock(memory), text, sizeof text);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();

  PostMessageW(hwnd_, WM_KEYDOWN, 'V', 0);  // no Ctrl: no paste
  for (const InputEvent& event : Events()) EXPECT_NE(event.text, "12\xE2\x82\xAC");
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_CONTROL] = 0x80;
  SetKeyboardState(state);
  PostMessageW(hwnd_, WM_KEYDOWN, 'V', 0);
  std::vector<InputEvent> events = Events();
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::kText);
  EXPECT_EQ(events[0].text, "12\xE2\x82\xAC");
}

TEST_F(Win32Window, CloseEndOfSessionAndConsoleRequestsBecomeAQuit) {
  PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  std::vector<InputEvent> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::kQuit);
  EXPECT_TRUE(IsWindow(hwnd_));  // the toolkit unloads it, not the host

  // The session's end lets go of our keys at once: the process may end
  // before the quit is polled.
  platform::win32::SendKey(platform::kVk6, false);
  EXPECT_TRUE(platform::win32::AnyKeyHeld());
  EXPECT_EQ(SendMessageW(hwnd_, WM_QUERYENDSESSION, 0, 0), TRUE);
  SendMessageW(hwnd_, WM_ENDSESSION, TRUE, 0);
  EXPECT_FALSE(platform::win32::AnyKeyHeld());
  events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::kQuit);

  platform::win32::ExitGuards::RequestQuit();
  host_.WaitForInput(host_.Now() + 60'000);  // returns at once
  events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::kQuit);
}

TEST_F(Win32Window, AWaitEndsWithAMessageOrAtItsDeadline) {
  host_.Present(ui::Image(kWidth, kHeight, 0));
  Events();
  platform::Millis start = host_.Now();
  host_.WaitForInput(start + 30);
  EXPECT_GE(host_.Now(), start + 30);

  std::thread poster([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  });
  start = host_.Now();
  host_.WaitForInput(start + 60'000);
  poster.join();
  EXPECT_LT(host_.Now(), start + 60'000);
  std::vector<InputEvent> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::kQuit);
}

TEST(Win32WindowProcedure, AThrowWhileAMessageIsHandledStopsThereAndTheWindowLivesOn) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  const ui::Image icon(32, 32, ui::Rgb(0, 0, 200));
  platform::win32::Win32Window window;
  ASSERT_TRUE(window.Create({"Quillor 1.1", kWidth, kHeight, &icon}));
  auto* hwnd = static_cast<HWND>(window.handle());
  window.on_session_end = [] { throw std::runtime_error("no memory left"); };
  // Nothing may unwind through the system's frames that called us.
  LRESULT result = 1;
  EXPECT_NO_THROW(result = SendMessageW(hwnd, WM_ENDSESSION, TRUE, 0));
  EXPECT_EQ(result, 0);
  window.on_session_end = nullptr;
  SendMessageW(hwnd, WM_ENDSESSION, TRUE, 0);
  InputEvent event;
  ASSERT_TRUE(window.Poll(event));
  EXPECT_EQ(event.kind, InputEvent::Kind::kQuit);
}

}  // namespace
}  // namespace quillor::testing

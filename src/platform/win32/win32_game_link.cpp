#include "platform/win32/win32_game_link.h"

#include <windows.h>

#include <string>

#include "platform/host.h"
#include "platform/win32/held_keys.h"

namespace quillor::platform::win32 {
namespace {

// How long a raise waits for the window to become the foreground one.
constexpr DWORD kActivateWaitMs = 100;
constexpr DWORD kActivatePollMs = 5;

HWND Hwnd(std::uint64_t window) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window)); }
std::uint64_t Value(HWND window) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window)); }

struct TitleSearch {
  std::string_view title;
  HWND found;
};

// Longer titles are not the game's; the check allocates nothing, as it
// runs inside EnumWindows too.
constexpr size_t kLongestTitle = 1023;

bool TitleIs(HWND window, std::string_view title) noexcept {
  if (title.size() > kLongestTitle) return false;
  int length = GetWindowTextLengthA(window);
  if (length != static_cast<int>(title.size())) return false;
  char text[kLongestTitle + 1] = {};
  int got = GetWindowTextA(window, text, static_cast<int>(sizeof text));
  return got == length && title == std::string_view(text, static_cast<size_t>(got));
}

BOOL CALLBACK CheckTitle(HWND window, LPARAM context) noexcept {
  auto* search = reinterpret_cast<TitleSearch*>(context);
  if (!TitleIs(window, search->title)) return TRUE;
  search->found = window;
  return FALSE;
}

// BringWindowToTop without waiting for the window's thread: a hung game
// must not hang us.
void ToTop(HWND window) {
  ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS);
}

bool OurProcess(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

}  // namespace

Win32GameLink::Win32GameLink() : hook_(std::make_unique<KeyPressHook>()) {}

Win32GameLink::~Win32GameLink() {
  ReleaseHeldKeys();
  hook_.reset();
  if (screen_dc_ != nullptr) ReleaseDC(nullptr, static_cast<HDC>(screen_dc_));
}

std::uint64_t Win32GameLink::FindByTitle(std::string_view title) {
  if (title.empty()) return 0;
  std::string wanted(title);
  // FindWindowA compares titles without regard to case; the game's must
  // match exactly.
  HWND window = ::FindWindowA(nullptr, wanted.c_str());
  if (window == nullptr) return 0;
  if (TitleIs(window, wanted)) return Value(window);
  TitleSearch search{wanted, nullptr};
  EnumWindows(CheckTitle, reinterpret_cast<LPARAM>(&search));
  return Value(search.found);
}

bool Win32GameLink::Exists(std::uint64_t window) { return window != 0 && ::IsWindow(Hwnd(window)) != 0; }

bool Win32GameLink::Iconic(std::uint64_t window) {
  HWND hwnd = Hwnd(window);
  return Exists(window) && (::IsIconic(hwnd) != 0 || ::IsWindowVisible(hwnd) == 0);
}

std::uint64_t Win32GameLink::Foreground() {
  HWND window = ::GetForegroundWindow();
  if (window == nullptr || OurProcess(window)) return 0;
  return Value(window);
}

bool Win32GameLink::Activate(void* target) {
  HWND window = static_cast<HWND>(target);
  ToTop(window);
  if (::SetForegroundWindow(window) && ::GetForegroundWindow() == window) return true;
  // Windows lets only the foreground process hand the foreground on. Joined
  // to the input of the foreground window's thread for a moment, we share
  // its right to; no key is typed on the way.
  HWND foreground = ::GetForegroundWindow();
  DWORD their_thread = foreground != nullptr ? GetWindowThreadProcessId(foreground, nullptr) : 0;
  DWORD our_thread = GetCurrentThreadId();
  if (their_thread == 0 || their_thread == our_thread) return false;
  if (!AttachThreadInput(our_thread, their_thread, TRUE)) return false;
  ToTop(window);
  ::SetForegroundWindow(window);
  AttachThreadInput(our_thread, their_thread, FALSE);
  return ::GetForegroundWindow() == window;
}

bool Win32GameLink::Raise(std::uint64_t value) {
  if (!Exists(value)) return false;
  HWND window = Hwnd(value);
  // Asynchronous, as ToTop: the game restores itself when its thread gets
  // to it, so the window is ready only once it is restored and in front.
  if (::IsIconic(window)) ShowWindowAsync(window, SW_RESTORE);
  const auto ready = [window] { return ::GetForegroundWindow() == window && ::IsIconic(window) == 0; };
  if (Activate(window) && ready()) return true;
  for (DWORD waited = 0; waited < kActivateWaitMs; waited += kActivatePollMs) {
    Sleep(kActivatePollMs);
    if (ready()) return true;
  }
  return false;
}

void Win32GameLink::KeyEvent(int virtual_key, bool key_up) {
  if (virtual_key <= 0 || virtual_key > 255) return;
  auto key = static_cast<std::uint8_t>(virtual_key);
  if (key_up && !KeyHeld(key)) return;
  SendKey(key, key_up);
}

std::uint16_t Win32GameLink::KeyState(int virtual_key) {
  if (virtual_key <= 0 || virtual_key > 255) return 0;
  return static_cast<std::uint16_t>(::GetAsyncKeyState(virtual_key));
}

KeyPresses Win32GameLink::TakePresses(int virtual_key) {
  if (virtual_key <= 0 || virtual_key > 255) return {};
  // The moment first: every press the state shows below happened by then.
  const auto now = static_cast<std::int64_t>(GetTickCount64());
  // One read of the asynchronous state gives both, and checks the hook.
  const std::uint16_t async = KeyState(virtual_key);
  const bool async_down = (async & 0x8000) != 0;
  const auto key = static_cast<size_t>(virtual_key);
  KeyLook look{async, {}, now, 0, looked_at_[key]};
  looked_at_[key] = look.now;
  if (!hook_->active() || hook_->reinstalling()) return {PressesFromState(virtual_key, look), async_down};
  if (async_down) hook_->NoteHeldBefore(virtual_key);
  look.hook = hook_->TakePresses(virtual_key);
  look.hook_last_event = hook_->LastEvent(virtual_key);
  const bool first_since_reinstall = looked_reinstalls_[key] != hook_->reinstalls();
  looked_reinstalls_[key] = hook_->reinstalls();
  if (HookLostKey(look)) {
    hook_->Reinstall();
    // A press the lost hook counted before it went is the one the state
    // shows, or an earlier one.
    return {look.hook.presses > 0 ? look.hook.presses : PressesFromState(virtual_key, look), async_down};
  }
  // A press between the lost hook and the new one only the state saw.
  if (first_since_reinstall && !look.hook.seen && look.hook.presses == 0) {
    return {PressesFromState(virtual_key, look), look.hook.down};
  }
  return {look.hook.presses, look.hook.down};
}

int Win32GameLink::PressesFromState(int virtual_key, const KeyLook& look) {
  // Should the hook's call for one of them come late, it is no press again.
  hook_->PressesCountedUntil(virtual_key, static_cast<std::uint32_t>(look.now));
  return (look.async & 1) != 0 ? 1 : 0;
}

std::uint32_t Win32GameLink::Pixel(int x, int y) {
  if (screen_dc_ == nullptr) screen_dc_ = GetDC(nullptr);
  if (screen_dc_ == nullptr) return kInvalidColor;
  // COLORREF, red in the low byte; CLR_INVALID off the screen.
  COLORREF color = ::GetPixel(static_cast<HDC>(screen_dc_), x, y);
  return color == CLR_INVALID ? kInvalidColor : static_cast<std::uint32_t>(color);
}

void Win32GameLink::ReleaseHeldKeys() { win32::ReleaseHeldKeys(); }

}  // namespace quillor::platform::win32

// The game link on Windows: finds, raises and focuses the game's window,
// injects key events (SendInput, scan code 0), watches keys and reads
// screen pixels through the screen's device context.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/host.h"
#include "platform/win32/key_press_hook.h"

namespace quillor::platform::win32 {

class Win32GameLink {
 public:
  Win32GameLink();
  // Releases every key still held down by us and the screen's context.
  ~Win32GameLink();
  Win32GameLink(const Win32GameLink&) = delete;
  Win32GameLink& operator=(const Win32GameLink&) = delete;

  // HWND values as integers; 0 for none.
  std::uint64_t FindByTitle(std::string_view title);
  // Restores, raises and activates the window; true once it is the
  // foreground window (waits a short moment for that).
  bool Raise(std::uint64_t window);
  bool Exists(std::uint64_t window);
  bool Iconic(std::uint64_t window);
  // The foreground window when it belongs to another process, else 0.
  std::uint64_t Foreground();
  void KeyEvent(int virtual_key, bool key_up);
  std::uint16_t KeyState(int virtual_key);
  // Presses and "down" from the hook's one record; from one read of the
  // asynchronous key state when Windows refused the hook, and while a hook
  // that Windows removed unannounced is installed anew.
  KeyPresses TakePresses(int virtual_key);
  std::uint32_t Pixel(int x, int y);
  void ReleaseHeldKeys();
  // For tests.
  KeyPressHook& hook() { return *hook_; }

 private:
  bool Activate(void* window);
  // The presses the look's asynchronous state shows (one at most), told
  // to the hook as counted up to the look.
  int PressesFromState(int virtual_key, const KeyLook& look);

  void* screen_dc_ = nullptr;  // HDC of the screen, taken on first use
  std::unique_ptr<KeyPressHook> hook_;
  // Per key: when TakePresses last looked (GetTickCount64, 0 for never)
  // and how many times the hook had been installed anew by then.
  std::array<std::int64_t, 256> looked_at_{};
  std::array<int, 256> looked_reinstalls_{};
};

}  // namespace quillor::platform::win32

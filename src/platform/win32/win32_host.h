// The host on Windows: the program's window and its messages, the game
// link through user32 and gdi32, sounds through winmm. Waits block on the
// thread's messages and the next deadline with 1-ms timer resolution.
#pragma once

#include <memory>

#include "platform/host.h"
#include "platform/win32/exit_guards.h"
#include "platform/win32/win32_game_link.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_window.h"

namespace quillor::platform {

class Win32Host : public Host {
 public:
  Win32Host();
  // Releases every held key; ends the 1-ms timer resolution.
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  // --- clock and input ---
  Millis Now() override;
  // Sleeps until a message, the deadline or a quit request; never spins.
  void WaitForInput(Millis deadline) override;
  // Console Ctrl+C, WM_CLOSE and the session's end arrive as kQuit.
  bool PollInput(InputEvent& out) override;

  // --- the program's own window ---
  bool CreateMainWindow(const WindowDesign& design) override;
  void Present(const ui::Image& frame) override;
  bool SetWindowAlpha(std::uint8_t alpha) override;
  void MinimizeWindow() override;
  void MoveWindow(ScreenPoint top_left) override;
  ScreenPoint WindowPosition() override;
  void DestroyMainWindow() override;

  // --- the game link ---
  WindowHandle FindWindowA(std::string_view title) override;
  bool BringWindowToTop(WindowHandle window) override;
  bool IsWindow(WindowHandle window) override;
  bool IsIconic(WindowHandle window) override;
  WindowHandle GetForegroundWindow() override;
  void KeybdEvent(std::uint8_t virtual_key, bool key_up) override;
  std::int16_t GetAsyncKeyState(int virtual_key) override;
  // Counted by a low-level keyboard hook, which also keeps "down"; from
  // GetAsyncKeyState alone when Windows refuses the hook.
  KeyPresses TakeKeyPresses(int virtual_key) override;
  std::uint32_t GetPixel(int x, int y) override;

  // --- sound ---
  bool PlaySoundMemory(std::shared_ptr<const std::vector<std::uint8_t>> wav) override;

  // For tests: the window's HWND and whether our sound still plays.
  void* window_handle() const { return window_.handle(); }
  bool sound_playing() { return sound_.Playing(); }

 private:
  win32::ExitGuards guards_;
  long long ticks_per_second_ = 1;
  long long epoch_ = 0;
  win32::Win32Window window_;
  win32::Win32GameLink link_;
  win32::Win32Sound sound_;
};

}  // namespace quillor::platform

// The program's own window on Windows: a borderless, layered popup shown
// from a 32-bit DIB, whose messages become the toolkit's input events.
// windows.h stays out of this header (the toolkit has names it defines).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/host.h"
#include "platform/ui/image.h"

namespace quillor::platform::win32 {

class Win32Window {
 public:
  Win32Window() = default;
  ~Win32Window() { Destroy(); }
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Centred on the primary screen, hidden until its first frame.
  bool Create(const WindowDesign& design);
  void Destroy();
  bool exists() const { return window_ != nullptr; }
  // The HWND, for tests; nullptr when there is none.
  void* handle() const { return window_; }

  void Present(const ui::Image& frame);
  bool SetAlpha(std::uint8_t alpha);
  void Minimize();
  void Move(ScreenPoint top_left);
  ScreenPoint Position() const { return position_; }

  // Dispatches the thread's pending messages; then takes one event.
  bool Poll(InputEvent& out);
  // Dispatches every pending message of the thread.
  void Pump();
  bool HasEvents() const { return !events_.empty(); }
  // Called while Windows ends the session, before the process may go.
  std::function<void()> on_session_end;

  // The window procedure's work (public for the procedure only).
  std::intptr_t Handle(unsigned message, std::uintptr_t wparam, std::intptr_t lparam, bool& handled);

 private:
  void Push(InputEvent event);
  void Mouse(InputEvent::Kind kind, int button, std::intptr_t lparam);
  bool Key(std::uintptr_t virtual_key);
  void Char(wchar_t unit);
  void Paste();
  void Paint();
  void ReleaseIcons();

  void* window_ = nullptr;     // HWND
  void* dib_ = nullptr;        // HBITMAP: the last frame
  void* dib_dc_ = nullptr;     // HDC holding dib_
  void* dib_bits_ = nullptr;
  void* icon_ = nullptr;  // HICON made from the design's image, ours to free
  int dib_width_ = 0;
  int dib_height_ = 0;
  bool shown_ = false;
  std::uint8_t alpha_ = 255;
  int buttons_ = 0;
  int last_x_ = 0;
  int last_y_ = 0;
  wchar_t high_surrogate_ = 0;
  ScreenPoint position_;
  std::deque<InputEvent> events_;
};

}  // namespace quillor::platform::win32

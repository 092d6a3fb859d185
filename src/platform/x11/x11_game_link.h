// The game link on X11: its own Display connection finds and raises the
// game's window, injects keys through XTest, watches keys through XInput2
// raw events and reads screen pixels. Without a display every answer is
// "not found", 0 or kInvalidColor.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>

struct _XDisplay;

namespace quillor::platform::x11 {

class KeyGuard;
class WindowSearch;
// An X window id (XID), 0 for none.
using XWindow = unsigned long;

class X11GameLink {
 public:
  // Connects to `display_name` (nullptr: $DISPLAY).
  explicit X11GameLink(const char* display_name = nullptr);
  // Releases every key still held down by us, then disconnects.
  ~X11GameLink();
  X11GameLink(const X11GameLink&) = delete;
  X11GameLink& operator=(const X11GameLink&) = delete;

  bool connected() const { return display_ != nullptr; }
  bool can_inject() const { return xtest_; }

  XWindow FindWindow(std::string_view title);
  bool RaiseWindow(XWindow window);
  bool WindowExists(XWindow window);
  // The window is not viewable (unmapped, iconified) but exists.
  bool WindowIconic(XWindow window);
  // The top-level window that has the input focus; the window FindWindow
  // last found when the focus lies in the top-level window holding it.
  XWindow FocusedWindow();
  void KeyEvent(int virtual_key, bool key_up);
  // 0x8000 when down now, | 1 when pressed since the previous ask.
  std::uint16_t KeyState(int virtual_key);
  std::uint32_t Pixel(int x, int y);
  // Releases the keys we pressed and have not released.
  void ReleaseHeldKeys();

 private:
  void DrainRawPresses();
  bool WindowManagerRuns();

  _XDisplay* display_ = nullptr;
  std::unique_ptr<WindowSearch> search_;
  bool xtest_ = false;
  int xi_opcode_ = -1;  // -1: no XInput2, presses between asks go unseen
  std::bitset<256> pressed_since_ask_;  // by keycode
  std::unique_ptr<KeyGuard> guard_;     // with XTest only
};

}  // namespace quillor::platform::x11

// The game link on X11: its own Display connection finds and raises the
// game's window, injects keys through XTest, watches keys through XInput2
// raw events and reads screen pixels. What it knows of the windows and
// keys comes from events, read when its socket is readable. Without a display every answer is
// "not found", 0 or kInvalidColor.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/x11/raw_keys.h"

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
  // The connection's socket (-1 without a display); when it is readable,
  // ReadEvents has work.
  int fd() const;
  // Reads and takes every event that has arrived, without blocking.
  void ReadEvents();
  // Sends the requests made so far: the key events since the last flush
  // reach the server together.
  void Flush();

  // The window with exactly this title, from what the events told.
  XWindow FindWindow(std::string_view title);
  // Raises, de-iconifies and focuses the window, then waits a moment
  // (100 ms at most) for it to be mapped and focused; true once it is,
  // false when it is gone, refused, or not focused by then.
  bool RaiseWindow(XWindow window);
  bool WindowExists(XWindow window);
  // The window is not viewable (unmapped, iconified) but exists.
  bool WindowIconic(XWindow window);
  // The window that holds the input focus: the last title's window when
  // it does, else another followed window or the manager's active one.
  XWindow FocusedWindow();
  // Queues a key event through XTest; it leaves at the next Flush.
  void KeyEvent(int virtual_key, bool key_up);
  // 0x8000 when down now, | 1 when pressed since the previous ask.
  std::uint16_t KeyState(int virtual_key);
  // Presses since the previous take and the key's state, both from the
  // raw events read so far (none without XInput2).
  KeyPresses TakeKeyPresses(int virtual_key);
  bool counts_presses() const { return raw_keys_.started(); }
  // Grows with every key going down or up, as far as the events read so
  // far tell; -1 without XInput2.
  std::int64_t KeyActivity();
  std::uint32_t Pixel(int x, int y);
  // Releases the keys we pressed and have not released.
  void ReleaseHeldKeys();

 private:
  void HandleQueued();
  // Takes events until the window is mapped (and focused) or the deadline.
  bool WaitUntil(XWindow window, bool need_focus, std::chrono::steady_clock::time_point deadline);
  // The keycode of a virtual key (0: none), looked up once per keymap.
  unsigned Keycode(int virtual_key);
  static std::array<int, 256> Unlooked() {
    std::array<int, 256> codes{};
    codes.fill(-1);
    return codes;
  }

  _XDisplay* display_ = nullptr;
  std::unique_ptr<WindowSearch> search_;
  RawKeys raw_keys_;
  bool xtest_ = false;
  std::string last_title_;
  bool unsent_ = false;                // key events queued since the last flush
  std::array<int, 256> keycodes_ = Unlooked();  // by virtual key; -1 not looked up yet
  std::unique_ptr<KeyGuard> guard_;  // with XTest only
};

}  // namespace quillor::platform::x11

// What the x11 tests need of the X server besides the host under test: a
// check for a display and a connection of their own that moves the
// pointer, presses buttons and keys, and reads window properties.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

struct _XDisplay;

namespace quillor::testing {

// A display name no server can answer: it has no ":number".
inline constexpr const char* kNoDisplay = "no-display";

inline bool HaveDisplay() {
  const char* name = std::getenv("DISPLAY");
  return name != nullptr && name[0] != '\0';
}

// Use in tests that include gtest.
#define QUILLOR_SKIP_WITHOUT_DISPLAY() \
  if (!::quillor::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set"

class XSession {
 public:
  // Starts from every button and key up, and F5 and '1' to '6'
  // repeating: a key an earlier test or program left down is released, one
  // it left not repeating repeats again, each named on stderr.
  XSession();
  // Lets go of the buttons and keys it holds and of its keyboard grab, so
  // a failed test leaves nothing down on the server for the next.
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  _XDisplay* display() const { return display_; }
  int screen_width() const;
  int screen_height() const;

  void MovePointer(int x, int y);
  // Moves the pointer as a program does (XWarpPointer): no device moved,
  // so no raw motion event comes with it.
  void WarpPointer(int x, int y);
  void Button(int button, bool down);
  void Key(std::uint32_t keysym, bool down);
  // Grabs the whole keyboard on the root window, as a menu or a window
  // switcher does, or lets it go; false when the grab was refused.
  bool GrabKeyboard(bool on);
  // Takes a window off the screen, as minimizing does.
  void Unmap(std::uint64_t window);
  // Keys go to the window under the pointer (no window has the focus).
  void FocusFollowsPointer();
  // Takes the CLIPBOARD selection with a window of this session's, which
  // answers no request for it; returns that window.
  std::uint64_t OwnClipboardSilently();
  std::uint64_t ClipboardOwner();
  // A 32-bit property of a window as a list of values; empty when absent.
  std::vector<unsigned long> Property32(std::uint64_t window, const char* name);

 private:
  _XDisplay* display_ = nullptr;
  std::vector<int> buttons_down_;
  std::vector<std::uint32_t> keys_down_;
  bool grabbing_ = false;
};

// Polls `done` until it holds or `wait_ms` passed; the last answer.
bool Eventually(const std::function<bool()>& done, int wait_ms = 3000);

}  // namespace quillor::testing

// A stand-in for the emulator's game window: a plain X window with a given
// title and background colour, run by a child process that reports every
// key press it receives.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quillor::testing {

struct FakeWindowLook {
  std::string title;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  // Once mapped: takes the input focus, or grabs the whole keyboard (as a
  // menu or a window switcher does).
  bool take_focus = false;
  bool grab_keyboard = false;
};

// The stand-in game: the game's exact title, at (40, 50), 320 x 240.
FakeWindowLook StandInGame();
// Another program's window at (x, y), 200 x 100, that takes the focus
// once mapped, and grabs the whole keyboard too when asked.
FakeWindowLook Decoy(bool grab_keyboard, int x = 300, int y = 300);

// The fake window of this process: opens a connection, makes the window,
// writes its id (8 bytes) to `to_parent`, then writes the keysym of each
// key press (4 bytes) until the pipe closes.
[[noreturn]] void RunFakeWindow(const FakeWindowLook& design, int to_parent);

class FakeGame {
 public:
  // Returns once the window is mapped (or the child failed: see ready()).
  explicit FakeGame(const FakeWindowLook& design);
  ~FakeGame();
  FakeGame(const FakeGame&) = delete;
  FakeGame& operator=(const FakeGame&) = delete;

  bool ready() const { return window_ != 0; }
  std::uint64_t window() const { return window_; }
  // The keysyms of the key presses received so far, waiting until at least
  // `count` arrived or `wait_ms` passed.
  std::vector<std::uint32_t> KeyPresses(size_t count, int wait_ms);
  // Ends the child; its window vanishes with its connection.
  void Close();

 private:
  pid_t child_ = -1;
  int from_child_ = -1;
  std::uint64_t window_ = 0;
  std::vector<std::uint32_t> keys_;
};

}  // namespace quillor::testing

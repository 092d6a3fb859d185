// The key watcher's own process: it hears over a socket which keys the
// program holds and keeps their record on the X server, and when the
// program ends (the socket closes or the process is gone) it lets go of
// whatever is still held, through an X connection of its own, then exits.
#pragma once

#include <sys/types.h>

#include <cstdint>

namespace quillor::platform::x11 {

// One message on the watcher's socket.
struct WatcherNote {
  enum Kind : std::uint8_t { kHeld = 1, kReleased = 2 };
  std::uint8_t kind = 0;
  std::uint8_t code = 0;    // keycode
  std::uint8_t repeat = 0;  // kHeld: the key's own auto-repeat, to put back
  std::uint8_t unused = 0;
};

// The wait between the two rounds of key-ups: requests the dead program
// sent can still reach the server after the first.
inline constexpr int kSecondReleaseMs = 150;

// Runs in the forked child. `display_name` nullptr: $DISPLAY.
[[noreturn]] void RunKeyWatcher(int channel, pid_t program, const char* display_name);

}  // namespace quillor::platform::x11

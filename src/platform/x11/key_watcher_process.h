// The key watcher's own process: woken over a socket when the keys the
// program holds change, it reads them (watched_keys.h) and keeps their
// record on the X server; when the program ends (the socket closes or the
// process is gone) it lets go of whatever is still held, through an X
// connection of its own, then exits.
#pragma once

#include <sys/types.h>

namespace quillor::platform::x11 {

class WatchedKeys;

// The wait between the two rounds of key-ups: requests the dead program
// sent can still reach the server after the first.
inline constexpr int kSecondReleaseMs = 150;

// Runs in the forked child. `display_name` nullptr: $DISPLAY.
[[noreturn]] void RunKeyWatcher(int channel, const WatchedKeys& keys, pid_t program, const char* display_name);

}  // namespace quillor::platform::x11

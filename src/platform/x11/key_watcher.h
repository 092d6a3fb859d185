// A small process that releases our keys when the program ends without
// releasing them itself (SIGKILL, a crash). Start it first thing in main,
// before any X connection is opened, so that it holds none of the
// program's. It reads the keys the program holds from memory the two
// share (watched_keys.h), is woken over a socket when they change, and
// keeps the record of them on the X server (held_keys_record.h); when the
// program's end is seen, however late the watcher first runs, it lets go
// of what is still held, twice 150 ms apart, puts back those keys'
// auto-repeat, removes the record and exits. It ignores SIGINT, SIGQUIT,
// SIGHUP and SIGTERM, which a terminal or a logout sends to the program's
// whole group. It types nothing else, and without an X display it does
// nothing.
#pragma once

#include <sys/types.h>

#include <string>

namespace quillor::platform::x11 {

class WatchedKeys;

class KeyWatcher {
 public:
  // `display_name`: the game link's display (nullptr: $DISPLAY).
  explicit KeyWatcher(const char* display_name = nullptr);
  // The program ends cleanly: the watcher has nothing to do and exits.
  ~KeyWatcher();
  KeyWatcher(const KeyWatcher&) = delete;
  KeyWatcher& operator=(const KeyWatcher&) = delete;

  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Mark the key for the watcher of this process, if one runs, and wake
  // it. Never block.
  static void NoteHeld(unsigned code, bool repeat);
  static void NoteReleased(unsigned code);

 private:
  pid_t pid_ = -1;
  int channel_ = -1;
  WatchedKeys* keys_ = nullptr;
};

}  // namespace quillor::platform::x11

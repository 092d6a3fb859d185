// Holds and lets go of keys through XTest for the game link. A key we
// hold reaches the game as one press however long it is held, and is
// never left down: while we hold a key the server's auto-repeat is off for
// that key alone, and the key's own setting comes back when we let go.
// The key watcher hears of every hold, and of every release once its
// key-up has left for the server; a lost connection of the program's
// window lets go through this connection before the program ends.
#pragma once

#include <X11/Xlib.h>

#include <chrono>

#include "platform/x11/key_repeat.h"
#include "platform/x11/lost_connection.h"

namespace quillor::platform::x11 {

class KeyGuard {
 public:
  explicit KeyGuard(Display* display);
  // Lets go of every key still held.
  ~KeyGuard();
  KeyGuard(const KeyGuard&) = delete;
  KeyGuard& operator=(const KeyGuard&) = delete;

  // Queue the key event; the caller flushes, then calls Sent. A key we do
  // not hold is not released.
  void Press(unsigned code);
  void Release(unsigned code);
  // The requests queued so far have left for the server: the watcher
  // hears of the keys let go of.
  void Sent();
  // Lets go of every key held and waits for the server.
  void ReleaseAll();
  bool Holding(unsigned code) const { return code < held_.size() && held_.test(code); }

 private:
  void ReadRepeats();

  Display* display_;
  KeySet held_;
  KeySet untold_;      // let go of; the watcher does not know yet
  KeySet own_repeat_;  // of each held key, as it was before we held it
  KeySet repeats_;     // as last read from the server
  std::chrono::steady_clock::time_point read_at_{};
  bool read_ = false;
  LostConnectionCleanup cleanup_;
};

}  // namespace quillor::platform::x11

// The keys the program holds, as its key watcher reads them: memory
// shared by the two processes (mapped before the watcher is forked) and
// written by the program alone. A key is marked held, with its own
// auto-repeat, before its key-down is queued, and unmarked once its
// key-up has left for the server; the watcher reads the whole set
// whenever it looks, so no change it slept through is lost.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/key_words.h"
#include "platform/x11/held_keys_record.h"

namespace quillor::platform::x11 {

class WatchedKeys {
 public:
  // Mapped shared and anonymous, every key unmarked; nullptr when the
  // mapping failed. Free with Unmap.
  static WatchedKeys* Map();
  static void Unmap(WatchedKeys* keys);

  void MarkHeld(unsigned code, bool repeat);
  void MarkReleased(unsigned code);
  HeldKeys Read() const;

 private:
  static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "shared between processes");

  std::atomic<std::uint64_t> held_[kKeyWords]{};
  std::atomic<std::uint64_t> repeat_[kKeyWords]{};  // of each held key, to put back
};

}  // namespace quillor::platform::x11

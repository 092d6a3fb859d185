#include "platform/x11/watched_keys.h"

#include <sys/mman.h>

#include <new>

namespace quillor::platform::x11 {

WatchedKeys* WatchedKeys::Map() {
  void* memory = mmap(nullptr, sizeof(WatchedKeys), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return nullptr;
  return new (memory) WatchedKeys;
}

void WatchedKeys::Unmap(WatchedKeys* keys) {
  if (keys == nullptr) return;
  keys->~WatchedKeys();
  munmap(keys, sizeof(WatchedKeys));
}

void WatchedKeys::MarkHeld(unsigned code, bool repeat) {
  if (code >= kKeyWords * 64) return;
  // The repeat first: a key read as held has its own repeat with it.
  if (repeat) {
    repeat_[KeyWord(code)].fetch_or(KeyMask(code));
  } else {
    repeat_[KeyWord(code)].fetch_and(~KeyMask(code));
  }
  held_[KeyWord(code)].fetch_or(KeyMask(code));
}

void WatchedKeys::MarkReleased(unsigned code) {
  if (code >= kKeyWords * 64) return;
  held_[KeyWord(code)].fetch_and(~KeyMask(code));
}

HeldKeys WatchedKeys::Read() const {
  std::uint64_t held[kKeyWords];
  std::uint64_t repeat[kKeyWords];
  for (unsigned word = 0; word < kKeyWords; ++word) {
    held[word] = held_[word].load();
    repeat[word] = repeat_[word].load();
  }
  HeldKeys keys;
  for (unsigned code = 0; code < kKeyWords * 64; ++code) {
    if ((held[KeyWord(code)] & KeyMask(code)) == 0) continue;
    keys.held.set(code);
    keys.repeat.set(code, (repeat[KeyWord(code)] & KeyMask(code)) != 0);
  }
  return keys;
}

}  // namespace quillor::platform::x11

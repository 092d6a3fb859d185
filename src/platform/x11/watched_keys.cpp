#include "platform/x11/watched_keys.h"

#include <sys/mman.h>

#include <new>

namespace quillor::platform::x11 {
namespace {

unsigned WordOf(unsigned code) { return code / 64; }
std::uint64_t BitOf(unsigned code) { return std::uint64_t{1} << (code % 64); }

}  // namespace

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
  if (code >= kWords * 64) return;
  // The repeat first: a key read as held has its own repeat with it.
  if (repeat) {
    repeat_[WordOf(code)].fetch_or(BitOf(code));
  } else {
    repeat_[WordOf(code)].fetch_and(~BitOf(code));
  }
  held_[WordOf(code)].fetch_or(BitOf(code));
}

void WatchedKeys::MarkReleased(unsigned code) {
  if (code >= kWords * 64) return;
  held_[WordOf(code)].fetch_and(~BitOf(code));
}

HeldKeys WatchedKeys::Read() const {
  HeldKeys keys;
  for (unsigned word = 0; word < kWords; ++word) {
    const std::uint64_t held = held_[word].load();
    const std::uint64_t repeat = repeat_[word].load();
    for (unsigned bit = 0; bit < 64; ++bit) {
      if ((held >> bit & 1) == 0) continue;
      keys.held.set(word * 64 + bit);
      keys.repeat.set(word * 64 + bit, (repeat >> bit & 1) != 0);
    }
  }
  return keys;
}

}  // namespace quillor::platform::x11

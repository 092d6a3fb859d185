#include "platform/win32/held_keys.h"

#include <windows.h>

#include <atomic>

#include "platform/win32/key_watcher.h"

namespace quillor::platform::win32 {
namespace {

// One bit per virtual key.
std::atomic<std::uint64_t> g_held[4];
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

std::atomic<std::uint64_t>& Word(std::uint8_t key) { return g_held[key / 64]; }
std::uint64_t Bit(std::uint8_t key) { return std::uint64_t{1} << (key % 64); }

bool SendInputKey(std::uint8_t virtual_key, bool key_up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.wScan = 0;
  input.ki.dwFlags = key_up ? KEYEVENTF_KEYUP : 0;
  return SendInput(1, &input, sizeof input) == 1;
}

std::atomic<KeyInjector> g_injector{nullptr};

bool Inject(std::uint8_t virtual_key, bool key_up) {
  KeyInjector injector = g_injector.load();
  return injector != nullptr ? injector(virtual_key, key_up) : SendInputKey(virtual_key, key_up);
}

// Tries a key-up a few times; the key is let go of only once it went out.
constexpr int kKeyUpTries = 3;

bool LetGo(std::uint8_t virtual_key) {
  for (int tries = 0; tries < kKeyUpTries; ++tries) {
    if (Inject(virtual_key, true)) {
      Word(virtual_key).fetch_and(~Bit(virtual_key));
      return true;
    }
  }
  return false;
}

// The key watcher's record follows ours: a key is marked before it goes
// down and cleared once it is no longer held.
void NoteLetGo(std::uint8_t key) {
  if (!KeyHeld(key)) KeyWatcher::NoteReleased(key);
}

class WatcherNote {
 public:
  WatcherNote(std::uint8_t key, bool key_up) : key_(key) {
    if (!key_up) KeyWatcher::NoteHeld(key);
  }
  ~WatcherNote() { NoteLetGo(key_); }

 private:
  std::uint8_t key_;
};

}  // namespace

bool SendKey(std::uint8_t virtual_key, bool key_up) {
  const WatcherNote note(virtual_key, key_up);
  if (key_up) return LetGo(virtual_key);
  // Noted before it goes out: a crash in between still releases it.
  Word(virtual_key).fetch_or(Bit(virtual_key));
  if (Inject(virtual_key, false)) return true;
  Word(virtual_key).fetch_and(~Bit(virtual_key));
  return false;
}

bool KeyHeld(std::uint8_t virtual_key) { return (Word(virtual_key).load() & Bit(virtual_key)) != 0; }

bool AnyKeyHeld() {
  for (const auto& word : g_held) {
    if (word.load() != 0) return true;
  }
  return false;
}

void ReleaseHeldKeys() {
  for (int index = 0; index < 4; ++index) {
    const std::uint64_t held = g_held[index].load();
    for (int bit = 0; bit < 64; ++bit) {
      if ((held >> bit & 1) != 0) LetGo(static_cast<std::uint8_t>(index * 64 + bit));
    }
  }
  for (int key = 0; key < 256; ++key) NoteLetGo(static_cast<std::uint8_t>(key));
}

void SetKeyInjectorForTest(KeyInjector injector) { g_injector.store(injector); }

}  // namespace quillor::platform::win32

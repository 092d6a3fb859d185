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

// Our record and the key watcher's: a key is marked before its key-down
// goes out and cleared once its key-up went out.
void MarkHeld(std::uint8_t key) {
  KeyWatcher::NoteHeld(key);
  Word(key).fetch_or(Bit(key));
}

void MarkLetGo(std::uint8_t key) {
  Word(key).fetch_and(~Bit(key));
  KeyWatcher::NoteReleased(key);
}

// Tries a key-up a few times; the key is let go of only once it went out.
constexpr int kKeyUpTries = 3;

bool LetGo(std::uint8_t virtual_key) {
  for (int tries = 0; tries < kKeyUpTries; ++tries) {
    if (Inject(virtual_key, true)) {
      MarkLetGo(virtual_key);
      return true;
    }
  }
  return false;
}

}  // namespace

bool SendKey(std::uint8_t virtual_key, bool key_up) {
  if (key_up) return LetGo(virtual_key);
  // Noted before it goes out: a crash in between still releases it.
  MarkHeld(virtual_key);
  if (Inject(virtual_key, false)) return true;
  MarkLetGo(virtual_key);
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
}

void SetKeyInjectorForTest(KeyInjector injector) { g_injector.store(injector); }

}  // namespace quillor::platform::win32

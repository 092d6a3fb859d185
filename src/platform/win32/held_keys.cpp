#include "platform/win32/held_keys.h"

#include <windows.h>

#include <atomic>

#include "platform/win32/key_set.h"
#include "platform/win32/key_watcher.h"

namespace quillor::platform::win32 {
namespace {

// One bit per virtual key, as in a KeySet.
std::atomic<std::uint64_t> g_held[kKeyWords];
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

std::atomic<std::uint64_t>& Word(std::uint8_t key) { return g_held[KeyWord(key)]; }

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
  Word(key).fetch_or(KeyMask(key));
}

void MarkLetGo(std::uint8_t key) {
  Word(key).fetch_and(~KeyMask(key));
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

bool KeyHeld(std::uint8_t virtual_key) { return (Word(virtual_key).load() & KeyMask(virtual_key)) != 0; }

bool AnyKeyHeld() {
  for (const auto& word : g_held) {
    if (word.load() != 0) return true;
  }
  return false;
}

void ReleaseHeldKeys() {
  KeySet held{};
  for (size_t word = 0; word < held.size(); ++word) held[word] = g_held[word].load();
  for (int key = 0; key < 256; ++key) {
    if (HasKey(held, key)) LetGo(static_cast<std::uint8_t>(key));
  }
}

void SetKeyInjectorForTest(KeyInjector injector) { g_injector.store(injector); }

}  // namespace quillor::platform::win32

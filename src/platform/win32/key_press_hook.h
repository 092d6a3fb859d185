// Counts key presses system-wide through a low-level keyboard hook on a
// thread of its own: every up-to-down change, ours and the user's alike;
// a key's auto-repeat while held is no press.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

namespace quillor::platform::win32 {

class KeyPressHook {
 public:
  KeyPressHook();
  ~KeyPressHook();
  KeyPressHook(const KeyPressHook&) = delete;
  KeyPressHook& operator=(const KeyPressHook&) = delete;

  // False when Windows refused the hook (counts then stay 0).
  bool active() const { return active_.load(); }
  // Presses of the key since the previous take for that key, and whether
  // the hook last saw it down: one record, read at one moment.
  struct Take {
    int presses = 0;
    bool down = false;
  };
  Take TakePresses(int virtual_key);

  // The hook's work (public for the hook procedure only).
  void Note(unsigned virtual_key, bool key_up);

 private:
  void Run();

  // Per key: bit 0 down, the bits above it the presses not yet taken.
  std::array<std::atomic<std::uint32_t>, 256> keys_{};
  std::atomic<bool> active_{false};
  std::atomic<unsigned long> thread_id_{0};
  std::thread thread_;
};

}  // namespace quillor::platform::win32

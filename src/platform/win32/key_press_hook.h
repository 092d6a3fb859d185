// Counts key presses system-wide through a low-level keyboard hook on a
// thread of its own: every up-to-down change, ours and the user's alike;
// a key's auto-repeat while held is no press. Windows may remove the hook
// without a word when a call of it runs late; the game link notices that
// (HookLostKey) and has it installed again.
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
    bool seen = false;  // an event of the key since the hook was installed
  };
  Take TakePresses(int virtual_key);
  // The moment (GetTickCount64) of the hook's last event of the key; 0
  // for none.
  std::int64_t LastEvent(int virtual_key) const;
  // Notes the key as down when the hook has had no event of it since it
  // was installed (a key held from before): its repeats are then no press.
  void NoteHeldBefore(int virtual_key);

  // Asks the hook's thread to install the hook anew; reinstalling() holds
  // until it has, and active() turns false if Windows refuses it then.
  void Reinstall();
  bool reinstalling() const { return reinstalling_.load(); }
  int reinstalls() const { return reinstalls_.load(); }
  // For tests: removes the hook on its thread and tells no one, as Windows
  // does with a hook that ran late.
  void DropSilently();

  // Tells the hook that the key's presses up to `time` (GetTickCount's
  // milliseconds) were counted from the asynchronous key state: a key-down
  // of that time or earlier that reaches the hook late is no press again.
  void PressesCountedUntil(int virtual_key, std::uint32_t time);

  // The hook's work: an event of the key at `event_time` (GetTickCount's
  // milliseconds, 0 for unknown). Public for the hook procedure and tests.
  void Note(unsigned virtual_key, bool key_up, std::uint32_t event_time);

 private:
  void Run(void* hook);
  void Post(unsigned message);

  // Per key: bit 0 down, bit 1 seen since installed, the bits above them
  // the presses not yet taken.
  std::array<std::atomic<std::uint32_t>, 256> keys_{};
  std::array<std::atomic<std::int64_t>, 256> last_event_{};
  // Per key: PressesCountedUntil's time until an event after it; 0 for none.
  std::array<std::atomic<std::uint32_t>, 256> counted_until_{};
  std::atomic<bool> active_{false};
  std::atomic<bool> reinstalling_{false};
  std::atomic<int> reinstalls_{0};
  std::atomic<unsigned long> thread_id_{0};
  std::thread thread_;
};

// One look at a key: its asynchronous state and the hook's record, read
// together, and when the hook last saw the key and we last looked at it
// (milliseconds of one clock).
struct KeyLook {
  std::uint16_t async = 0;  // GetAsyncKeyState: 0x8000 down, 1 pressed since the previous read
  KeyPressHook::Take hook;
  std::int64_t now = 0;
  std::int64_t hook_last_event = 0;
  std::int64_t previous_look = 0;  // 0 for none
};

// The asynchronous state trails the hook by up to ~50 ms under wine; a
// hook silent on a key for longer than this while that state moved has
// lost it.
inline constexpr std::int64_t kHookQuietMs = 300;

// True when the asynchronous state shows a change of the key that the hook
// did not see: it is down and the hook says up, or the other way round,
// with no event of the key for kHookQuietMs; or it was pressed since the
// previous look while the hook saw nothing of it from kHookQuietMs before
// that look on.
bool HookLostKey(const KeyLook& look);

}  // namespace quillor::platform::win32

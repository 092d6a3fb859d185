// The keys this process holds down through injected key events, kept where
// every way out of the program (a crash, a console close, the session's
// end) can reach them and let them go.
#pragma once

#include <cstdint>

namespace quillor::platform::win32 {

// Injects one key event (SendInput, virtual key, scan code 0) and notes
// the key as held or let go; false when Windows refused it.
bool SendKey(std::uint8_t virtual_key, bool key_up);
bool KeyHeld(std::uint8_t virtual_key);
bool AnyKeyHeld();
// A key-up for every key held. Safe on any thread and in a crash handler.
void ReleaseHeldKeys();

}  // namespace quillor::platform::win32

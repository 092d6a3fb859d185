// The keys this process holds down through injected key events, kept where
// every way out of the program (a crash, a console close, the session's
// end) can reach them and let them go.
#pragma once

#include <cstdint>

namespace quillor::platform::win32 {

// Injects one key event (SendInput, virtual key, scan code 0) and notes
// the key as held or let go; false when Windows refused it. A key-up is
// tried a few times; one that never went out keeps the key noted as held,
// for the next key-up or ReleaseHeldKeys to try again.
bool SendKey(std::uint8_t virtual_key, bool key_up);
bool KeyHeld(std::uint8_t virtual_key);
bool AnyKeyHeld();
// A key-up for every key held. Safe on any thread and in a crash handler.
void ReleaseHeldKeys();

// For tests: what injects one key event (true when it went out); nullptr
// for SendInput.
using KeyInjector = bool (*)(std::uint8_t virtual_key, bool key_up);
void SetKeyInjectorForTest(KeyInjector injector);

}  // namespace quillor::platform::win32

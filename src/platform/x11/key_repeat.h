// The X server's auto-repeat of single keys, and the key-up that ends a
// hold of ours: a key we hold does not repeat, and each key gets its own
// setting back when we let go of it.
#pragma once

#include <X11/Xlib.h>

#include "platform/x11/key_set.h"

namespace quillor::platform::x11 {

// Which keys auto-repeat (each key's own setting; the global switch apart).
KeySet ReadKeyRepeats(Display* display);
void SetKeyRepeat(Display* display, unsigned code, bool on);
// A key-up through XTest, then the key's auto-repeat put back to `repeat`.
// Neither waits for the server.
void LetGoOfKey(Display* display, unsigned code, bool repeat);

}  // namespace quillor::platform::x11

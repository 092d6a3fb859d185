// Reads what the server sent into Xlib's queue without Xlib's blocking
// read: the connection's socket is polled first.
#pragma once

#include <X11/Xlib.h>

namespace quillor::platform::x11 {

// Waits up to `wait_ms` (0: not at all) for the socket to be readable,
// then reads what came; false when nothing came.
bool ReadWhenReadable(Display* display, int wait_ms);

}  // namespace quillor::platform::x11

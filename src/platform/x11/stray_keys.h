// At start, the keys an earlier run of the program left held down are let
// go of: the keys in the held-keys records of runs whose key watcher is
// gone (held_keys_record.h). Each gets its own auto-repeat back as the record
// has it, and the record is removed. A key a live run holds, and a key
// another keyboard than the XTest device holds (the user's finger), is
// not let go of; no key outside those records is touched.
#pragma once

#include <X11/Xlib.h>

namespace quillor::platform::x11 {

// Through a connection of its own to `display_name` (nullptr: $DISPLAY);
// the number of keys let go of.
int ReleaseStrayKeys(const char* display_name = nullptr);
// Through `display`; `only`: the record of that name alone.
int ReleaseStrayKeys(Display* display, Atom only = None);

}  // namespace quillor::platform::x11

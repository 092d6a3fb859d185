// At start, a key that an earlier run of the program left held down is
// let go. A key counts as left by us when it is one of the keys the game
// link types (F5, '1' to '6'), the XTest device holds it (no program
// types through any other), and no other keyboard holds it (the user's
// own finger stays on his key). A stray key found with its auto-repeat
// off gets it back: a run that dies holding a key leaves it so, and no
// one else switches the repeat of these keys one by one.
#pragma once

namespace quillor::platform::x11 {

// Through a connection of its own to `display_name` (nullptr: $DISPLAY);
// the number of keys let go of.
int ReleaseStrayKeys(const char* display_name = nullptr);

}  // namespace quillor::platform::x11

// At start, a key that an earlier run of the program left held down is
// let go. A key counts as left by us when it is one of the keys the game
// link types (F5, '1' to '6'), a record no live program or watcher holds
// open marks it held (the run and its watcher were both killed), and it
// is still down. A key a live run holds, and any key no dead run's record
// names, stays as it is. The dead runs' records are deleted; one that is
// not exactly a record as we write it (of another size, or a link) is
// deleted unread.
#pragma once

namespace quillor::platform::win32 {

// The number of keys let go of.
int ReleaseStrayKeys();

}  // namespace quillor::platform::win32

// The key watcher's own process: quillor.exe started with a private first
// argument and the numbers of the handles it inherits. It waits on the
// program's process and on the program's word that it ends; then it lets
// go of the typed keys (F5, '1' to '6') the record still holds, deletes
// the record if it can, and exits.
#pragma once

namespace quillor::platform::win32 {

inline constexpr char kKeyWatcherArgument[] = "--quillor-key-watcher";

// First thing in main: runs the watcher and never returns when the
// command line asks for it; otherwise returns at once.
void RunKeyWatcherIfAsked(int argc, char** argv);

}  // namespace quillor::platform::win32

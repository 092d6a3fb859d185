// Starts as quillor.exe does (its key watcher, then the start's release
// of stray keys), then does what its argument says:
//   crash, throw  holds '6' down in the game through the Win32 host and
//                 dies of an access violation or an uncaught exception
//   wait          holds '6' down and waits to be killed
//   mark          as wait, with 'A', a key the game link never types,
//                 marked held in the record as well
//   clean         holds '6' down, lets go of it and ends normally
//   start         nothing more; the exit code is the number of keys the
//                 start let go of
// Exit code 7: the key could not go down.
#include <windows.h>

#include <cstring>
#include <stdexcept>

#include "platform/game_link.h"
#include "platform/game_window.h"
#include "platform/virtual_key_codes.h"
#include "platform/win32/key_watcher.h"
#include "platform/win32/key_watcher_process.h"
#include "platform/win32/stray_keys.h"
#include "platform/win32/win32_host.h"

namespace {

void Die(const char* how) {
  if (std::strcmp(how, "crash") == 0) {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
  }
  throw std::runtime_error(how);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillor::platform;
  win32::RunKeyWatcherIfAsked(argc, argv);
  win32::KeyWatcher key_watcher;
  const int released = win32::ReleaseStrayKeys();
  const char* how = argc > 1 ? argv[1] : "throw";
  if (std::strcmp(how, "start") == 0) return released;
  if (std::strcmp(how, "mark") == 0) win32::KeyWatcher::NoteHeld('A');
  Win32Host host;
  GameLink link(host, kGameWindowTitle);
  link.SendKeyDown(kVk6);
  if (!link.Holding(kVk6)) return 7;
  if (std::strcmp(how, "wait") == 0 || std::strcmp(how, "mark") == 0) Sleep(INFINITE);
  if (std::strcmp(how, "clean") == 0) {
    link.SendKeyUp(kVk6);
    return 0;
  }
  Die(how);
  return 0;
}

// Quillor on Windows: the window, the game link and sounds through Win32.
#include <exception>

#include "app/quillor.h"
#include "platform/win32/key_watcher.h"
#include "platform/win32/key_watcher_process.h"
#include "platform/win32/stray_keys.h"
#include "platform/win32/win32_host.h"

int main(int argc, char** argv) {
  // This same program, started as our key watcher, runs only that.
  quillor::platform::win32::RunKeyWatcherIfAsked(argc, argv);
  // It lets go of our keys should the program be killed holding them.
  quillor::platform::win32::KeyWatcher key_watcher;
  // Keys an earlier run was killed holding, its watcher with it.
  quillor::platform::win32::ReleaseStrayKeys();
  try {
    quillor::platform::Win32Host host;
    quillor::app::RunQuillor(host);
  } catch (const std::exception&) {
    // The host's destructor has released every key by now.
    return 1;
  }
  return 0;
}

// A small process that lets go of our keys when the program ends without
// letting go of them itself (TerminateProcess: Task Manager, `taskkill
// /F`). Start it first thing in main: it is this same program, started
// again with a private argument (see key_watcher_process.h). The program
// marks the keys it holds in a record both map; the watcher waits on the
// program's process and, once the program is gone, lets go of what the
// record still holds, then exits. At a clean end nothing is held and it
// exits without a key moving.
#pragma once

#include <cstdint>

#include "platform/win32/held_keys_record.h"

namespace quillor::platform::win32 {

class KeyWatcher {
 public:
  KeyWatcher();
  // Tells the watcher the program ends and waits a moment for it to exit.
  ~KeyWatcher();
  KeyWatcher(const KeyWatcher&) = delete;
  KeyWatcher& operator=(const KeyWatcher&) = delete;

  bool running() const { return process_ != nullptr; }
  unsigned long process_id() const;

  // Tell the watcher of this process, if one runs. Never block; safe in a
  // crash handler.
  static void NoteHeld(std::uint8_t virtual_key);
  static void NoteReleased(std::uint8_t virtual_key);

 private:
  void Close();

  void* file_ = nullptr;  // HANDLEs
  void* mapping_ = nullptr;
  void* end_ = nullptr;
  void* process_ = nullptr;
  HeldKeysRecord* record_ = nullptr;
};

}  // namespace quillor::platform::win32

// The keys a program holds, kept on the X server by its key watcher while
// the watcher lives, so that a later run can tell the keys a dead run left
// down from those a live run, the user or another program holds. A record
// is a property of the root window named "_QUILLOR_HELD_KEYS_<window>"
// after a window of the watcher's, which owns the selection of the same
// name; the server drops that selection when the watcher's connection
// ends, so a record without an owner is a dead run's.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/x11/key_set.h"

namespace quillor::platform::x11 {

// The keys a run holds, each with its own auto-repeat.
struct HeldKeys {
  KeySet held;
  KeySet repeat;  // each held key's own auto-repeat, to put back

  bool operator==(const HeldKeys&) const = default;
};

// The watcher's record.
class HeldKeysRecord {
 public:
  explicit HeldKeysRecord(Display* display);
  // Removes the record; waits for the server.
  ~HeldKeysRecord();
  HeldKeysRecord(const HeldKeysRecord&) = delete;
  HeldKeysRecord& operator=(const HeldKeysRecord&) = delete;

  // The record's name; a dead run's record may still stand under it
  // (its watcher had this window id) until Claim.
  Atom name() const { return name_; }
  // Owns the name from now on.
  void Claim();
  // Replaces the record (none when nothing is held); sends it.
  void Write(const HeldKeys& keys);

 private:
  Display* display_;
  Window window_ = None;
  Atom name_ = None;
};

struct HeldKeysRecords {
  KeySet live;                  // the keys that live runs hold
  std::vector<HeldKeys> dead;  // the dead runs' records
};

// Every record, or only the one named `only`, read under a server grab;
// `take_dead` removes the dead ones from the server as they are read. A
// property under a record's name that is not exactly what a watcher
// writes is never acted on; `take_dead` removes it too.
HeldKeysRecords ReadHeldKeysRecords(Display* display, bool take_dead, Atom only = None);

}  // namespace quillor::platform::x11

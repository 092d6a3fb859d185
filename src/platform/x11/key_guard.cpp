#include "platform/x11/key_guard.h"

#include <X11/extensions/XTest.h>

#include "platform/x11/key_watcher.h"

namespace quillor::platform::x11 {
namespace {

// The auto-repeat settings read are trusted this long before a key-down;
// they are read again after every last release, so a script's keys do
// not wait for the server.
constexpr std::chrono::milliseconds kRepeatsFresh{1000};

}  // namespace

KeyGuard::KeyGuard(Display* display) : display_(display), cleanup_(display, [this] { ReleaseAll(); }) {}

KeyGuard::~KeyGuard() { ReleaseAll(); }

void KeyGuard::Press(unsigned code) {
  if (code >= held_.size()) return;
  if (!held_.test(code)) {
    if (!read_ || std::chrono::steady_clock::now() - read_at_ > kRepeatsFresh) ReadRepeats();
    const bool repeat = repeats_.test(code);
    // The watcher knows of the key before the server has it down; a
    // key-up of it still queued goes untold.
    untold_.reset(code);
    KeyWatcher::NoteHeld(code, repeat);
    if (repeat) SetKeyRepeat(display_, code, false);
    held_.set(code);
    own_repeat_.set(code, repeat);
  }
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
}

void KeyGuard::Release(unsigned code) {
  // A key-up goes out only for a key we hold; another's stays down.
  if (!Holding(code)) return;
  LetGoOfKey(display_, code, own_repeat_.test(code));
  held_.reset(code);
  // The watcher hears of it once the key-up has left: should the program
  // die before, the watcher lets go of the key the server still holds.
  untold_.set(code);
  if (held_.none()) ReadRepeats();
}

void KeyGuard::Sent() {
  if (untold_.none()) return;
  for (unsigned code = 0; code < untold_.size(); ++code) {
    if (untold_.test(code)) KeyWatcher::NoteReleased(code);
  }
  untold_.reset();
}

void KeyGuard::ReleaseAll() {
  if (held_.none()) return;
  for (unsigned code = 0; code < held_.size(); ++code) {
    if (held_.test(code)) Release(code);
  }
  XSync(display_, False);
  Sent();
}

void KeyGuard::ReadRepeats() {
  // A round trip: every request queued before has left.
  repeats_ = ReadKeyRepeats(display_);
  Sent();
  read_at_ = std::chrono::steady_clock::now();
  read_ = true;
}

}  // namespace quillor::platform::x11

#include "platform/x11/key_repeat.h"

#include <X11/extensions/XTest.h>

namespace quillor::platform::x11 {

KeySet ReadKeyRepeats(Display* display) {
  XKeyboardState state{};
  XGetKeyboardControl(display, &state);
  return KeySetOf(state.auto_repeats);
}

void SetKeyRepeat(Display* display, unsigned code, bool on) {
  int min_code = 0;
  int max_code = 0;
  XDisplayKeycodes(display, &min_code, &max_code);
  if (static_cast<int>(code) < min_code || static_cast<int>(code) > max_code) return;
  XKeyboardControl control{};
  control.key = static_cast<int>(code);
  control.auto_repeat_mode = on ? AutoRepeatModeOn : AutoRepeatModeOff;
  XChangeKeyboardControl(display, KBKey | KBAutoRepeatMode, &control);
}

void LetGoOfKey(Display* display, unsigned code, bool repeat) {
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  SetKeyRepeat(display, code, repeat);
}

}  // namespace quillor::platform::x11

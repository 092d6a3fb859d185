#include "x11/keyboard_state.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>

#include "platform/x11/key_set.h"

namespace quillor::testing {
namespace {

void SetRepeatOfCode(Display* display, unsigned code, bool on) {
  XKeyboardControl control{};
  control.key = static_cast<int>(code);
  control.auto_repeat_mode = on ? AutoRepeatModeOn : AutoRepeatModeOff;
  XChangeKeyboardControl(display, KBKey | KBAutoRepeatMode, &control);
  XSync(display, False);
}

}  // namespace

unsigned KeycodeOf(Display* display, std::uint32_t keysym) { return XKeysymToKeycode(display, keysym); }

KeySet KeysDown(Display* display) {
  char keys[32] = {};
  XQueryKeymap(display, keys);
  return platform::x11::KeySetOf(keys);
}

KeySet KeyRepeats(Display* display) {
  XKeyboardState state{};
  XGetKeyboardControl(display, &state);
  return platform::x11::KeySetOf(state.auto_repeats);
}

void SetKeyRepeat(Display* display, std::uint32_t keysym, bool on) {
  SetRepeatOfCode(display, KeycodeOf(display, keysym), on);
}

void ReleaseKeysLeftDown(Display* display) {
  const KeySet down = KeysDown(display);
  if (down.none()) return;
  for (unsigned code = 0; code < down.size(); ++code) {
    if (!down.test(code)) continue;
    const KeySym keysym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, 0);
    std::fprintf(stderr, "x11 test: key %u (%s) was down at the start; released\n", code,
                 keysym != NoSymbol ? XKeysymToString(keysym) : "no keysym");
    XTestFakeKeyEvent(display, code, False, CurrentTime);
  }
  XSync(display, False);
}

void RepeatTypedKeys(Display* display) {
  const KeySet repeats = KeyRepeats(display);
  for (KeySym keysym : {XK_F5, XK_1, XK_2, XK_3, XK_4, XK_5, XK_6}) {
    const unsigned code = KeycodeOf(display, keysym);
    if (code == 0 || repeats.test(code)) continue;
    std::fprintf(stderr, "x11 test: key %u (%s) did not repeat at the start; repeats again\n", code,
                 XKeysymToString(keysym));
    SetRepeatOfCode(display, code, true);
  }
}

KeyRepeatsKept::KeyRepeatsKept(Display* display) : display_(display), before_(KeyRepeats(display)) {}

KeyRepeatsKept::~KeyRepeatsKept() {
  const KeySet now = KeyRepeats(display_);
  int min_code = 0;
  int max_code = 0;
  XDisplayKeycodes(display_, &min_code, &max_code);
  for (int code = min_code; code <= max_code; ++code) {
    if (now.test(static_cast<size_t>(code)) != before_.test(static_cast<size_t>(code))) {
      SetRepeatOfCode(display_, static_cast<unsigned>(code), before_.test(static_cast<size_t>(code)));
    }
  }
}

}  // namespace quillor::testing

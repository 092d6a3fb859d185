// Names of every control and timer of the window, generated from the
// design tables (controls.def, timers.def).
#pragma once

#include "platform/ui/form.h"

namespace quillor {

// Control ids, in creation (stacking) order; Form1 itself is id 0.
enum Ctl : ui::ControlId {
#define QUILLOR_CONTROL(name, ...) name,
#include "window/controls.def"
#undef QUILLOR_CONTROL
  kControlCount
};

enum Tmr : ui::TimerId {
#define QUILLOR_TIMER(name, interval, enabled) name,
#include "window/timers.def"
#undef QUILLOR_TIMER
  kTimerCount
};

}  // namespace quillor

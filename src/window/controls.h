// Names of every control and timer of the window, generated from the
// design tables (controls.def, timers.def). Controls are `ctl::Name`
// (ctl::Form1 is the window's own surface, id 0); timers are `tmrName`.
#pragma once

#include "platform/ui/form.h"

namespace quillor {

namespace ctl {
// Control ids, in creation (stacking) order.
enum Id : ui::ControlId {
#define QUILLOR_CONTROL(name, ...) name,
#include "window/controls.def"
#undef QUILLOR_CONTROL
  kCount
};
}  // namespace ctl
using Ctl = ctl::Id;
inline constexpr size_t kControlCount = ctl::kCount;

enum Tmr : ui::TimerId {
#define QUILLOR_TIMER(name, interval, enabled) name,
#include "window/timers.def"
#undef QUILLOR_TIMER
  kTimerCount
};

}  // namespace quillor

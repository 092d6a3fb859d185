#include "engine/press_f5.h"

#include "engine/f5_taps.h"
#include "engine/keys.h"
#include "window/form1.h"

namespace quillor::engine {

void PressF5(Form1& form, int count) {
  if (!form.GameRunning || count < 1 || count > kMaxPressCount) {
    form.ScriptRunning = false;
    return;
  }
  RaiseGameWindow(form);
  // A single tap lets go of the player numbers before its lead-in.
  if (count == 1) form.ScriptRunning = false;
  Sleep50(form);
  TapF5(form, count, /*clear_before_last=*/count > 1);
}

}  // namespace quillor::engine

#include "engine/f5_taps.h"

#include "engine/keys.h"
#include "window/form1.h"

namespace quillor::engine {

void TapF5(Form1& form, int count, bool clear_before_last) {
  for (int i = 1; i <= count; ++i) {
    if (i == count && clear_before_last) form.ScriptRunning = false;
    TapKey(form, platform::kVkF5);
  }
}

}  // namespace quillor::engine

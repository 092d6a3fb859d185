// F5 taps as the press procedures and the return step type them.
#pragma once

namespace quillor {
class Form1;
namespace engine {

// Taps F5 `count` times (down, 50 ms, up, 50 ms each). With
// `clear_before_last`, ScriptRunning falls just before the last key-down,
// so the tracker shows the final order's player numbers on that tap.
void TapF5(Form1& form, int count, bool clear_before_last);

}  // namespace engine
}  // namespace quillor

// The F5 press procedures: raise the game window and tap F5 1 to 12 times,
// only while the game runs. The tracker follows the taps; these only press.
#pragma once

namespace quillor {
class Form1;
namespace engine {

inline constexpr int kMaxPressCount = 12;

// PressF5x<count>; a count outside 1..12 presses nothing and only clears
// ScriptRunning, as with the game away.
void PressF5(Form1& form, int count);

inline void PressF5x1(Form1& form) { PressF5(form, 1); }
inline void PressF5x2(Form1& form) { PressF5(form, 2); }
inline void PressF5x3(Form1& form) { PressF5(form, 3); }
inline void PressF5x4(Form1& form) { PressF5(form, 4); }
inline void PressF5x5(Form1& form) { PressF5(form, 5); }
inline void PressF5x6(Form1& form) { PressF5(form, 6); }
inline void PressF5x7(Form1& form) { PressF5(form, 7); }
inline void PressF5x8(Form1& form) { PressF5(form, 8); }
inline void PressF5x9(Form1& form) { PressF5(form, 9); }
inline void PressF5x10(Form1& form) { PressF5(form, 10); }
inline void PressF5x11(Form1& form) { PressF5(form, 11); }
inline void PressF5x12(Form1& form) { PressF5(form, 12); }

}  // namespace engine
}  // namespace quillor

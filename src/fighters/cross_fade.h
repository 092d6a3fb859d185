// The forward and reverse portrait cross-fades: one routine serves the
// Timer events of all six fade timers.
#pragma once

#include "fighters/secret_fighters.h"

namespace quillor::fighters {

enum class FadeDirection { kForward, kReverse };

// Percent steps and their last frame.
inline constexpr int kFadeStep = 7;
inline constexpr int kForwardEnd = 98;  // becomes 100, the last frame
inline constexpr int kReverseEnd = 2;   // becomes 0, the last frame

// One tick of a fade: steps the fighter's percent by 7 towards its end,
// ends the fade there (a forward fade with the highlight reset), then
// draws the frame of the new percent.
void FadeTick(Form1& form, const SecretFighter& fighter, FadeDirection direction);

}  // namespace quillor::fighters

// The unlock script that a secret fighter's button runs.
#pragma once

#include "fighters/secret_fighters.h"

namespace quillor::fighters {

// While the game runs and the fighter is locked, starts the portrait's
// forward fade and plays the fighter's sound. Then, on every click: raises
// the game window, saves the order, moves player 1 to the left side, types
// the first side's chords, hands over to the right side, types the second
// side's chords, holds button 6 for two seconds and taps F5 back.
void RunUnlockScript(Form1& form, const SecretFighter& fighter);

}  // namespace quillor::fighters

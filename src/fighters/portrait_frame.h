// One frame of a portrait cross-fade, drawn into the fighter's slot.
#pragma once

#include "fighters/secret_fighters.h"

namespace quillor::fighters {

// Draws the blend of the emblem and portrait sources at weight t (0..100)
// into the slot column by column, refreshing the window after every tenth
// column and at the end. Depends only on the sources and t.
void DrawPortraitFrame(Form1& form, const SecretFighter& fighter, int t);

}  // namespace quillor::fighters

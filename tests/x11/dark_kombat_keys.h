// What a game window must have received from one click on Dark Kombat.
#pragma once

#include <cstdint>
#include <vector>

namespace quillor::testing {

// Dark Kombat's presses reach the game: 13 F5 taps, 22 presses on the left
// and 8 on the right, about 5.3 s.
inline constexpr int kDarkKombatPresses = 43;

// Checks (with gtest) that the key presses a game reported, replayed into
// the simulated emulator, type 688 on the left and 422 on the right and
// bring the order back to "1234".
void ExpectDarkKombat(const std::vector<std::uint32_t>& keysyms);

}  // namespace quillor::testing

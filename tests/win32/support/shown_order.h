// What quillor.exe shows, read from the screen, and F5 taps typed at the
// X level as a person types them: for checking that its order display
// follows the F5 presses the game received.
#pragma once

#include <cstdint>
#include <vector>

#include "win32/support/fake_game.h"

namespace quillor::testing {

// The pixels of the running program's window as the screen shows them,
// rows top-down; empty when there is no such window.
std::vector<std::uint32_t> ProgramOnScreen();

// Gives the fake game the focus and puts the X pointer over it, so that
// keys typed at the X level go to it.
bool FocusGame(const FakeGame& game);

// `count` F5 taps through xdotool: 60 ms down, 60 ms up; false when
// xdotool failed.
bool TapF5(int count);

// The F5 presses among the key messages a game received.
int F5Presses(const std::vector<KeyMessage>& keys);

}  // namespace quillor::testing

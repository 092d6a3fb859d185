// The player switches: which netplay players take part. Player 1 always
// does; player 2, 3 or 4 while its checked picture is shown. Nothing else
// stores the selection.
#pragma once

#include <cstdint>

namespace quillor {
class Form1;
namespace engine {

// Bit (player - 1) for each player taking part; player 1 always set.
using Players = std::uint8_t;
inline constexpr Players kPlayer1 = 1, kPlayer2 = 2, kPlayer3 = 4, kPlayer4 = 8;
inline constexpr Players kAllPlayers = kPlayer1 | kPlayer2 | kPlayer3 | kPlayer4;

Players Selection(const Form1& form);
// Shows one picture of a switch (player 2..4) and hides its twin.
void SetSelected(Form1& form, int player, bool selected);
// Back to the start state: players 1 and 2.
void ResetPlayerSwitches(Form1& form);

}  // namespace engine
}  // namespace quillor

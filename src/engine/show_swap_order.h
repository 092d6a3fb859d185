// The order display: two order pictures per ring order, the player numbers
// of each side and the winner buttons lying over them.
#pragma once

#include "window/controls.h"
#include "window/order_display.h"

namespace quillor {
class Form1;
namespace engine {

// The player number of `player` (1..4) on a side, and its winner button.
constexpr Ctl PlayerNumber(bool left, int player) {
  return window::kWinnerButtons[static_cast<size_t>((left ? 0 : 4) + player - 1)].number;
}
constexpr Ctl WinnerButton(bool left, int player) {
  return window::kWinnerButtons[static_cast<size_t>((left ? 0 : 4) + player - 1)].winner;
}

// Shows the ring order at `ring_index`: its two order pictures; with
// `numbers` also its two player numbers; with `numbers` and
// `winner_buttons` also hides the winner buttons of the hidden numbers.
// An index outside the ring changes nothing.
void ShowSwapOrder(Form1& form, int ring_index, bool numbers, bool winner_buttons);

}  // namespace engine
}  // namespace quillor

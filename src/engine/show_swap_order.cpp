#include "engine/show_swap_order.h"
#include "engine/order_number.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {
// Shows the number of `player` (1..4) on one side and hides the others,
// with the winner buttons of the hidden ones when asked.
void ShowNumber(Form1& form, const std::array<Ctl, 4>& numbers, const std::array<Ctl, 4>& winners, int player,
                bool winner_buttons) {
  for (int p = 1; p <= 4; ++p) {
    const size_t i = static_cast<size_t>(p - 1);
    form.ui.SetVisible(numbers[i], p == player);
    if (p != player && winner_buttons) form.ui.Hide(winners[i]);
  }
}
}  // namespace

void ShowSwapOrder(Form1& form, int ring_index, bool numbers, bool winner_buttons) {
  if (ring_index < 0 || ring_index >= static_cast<int>(SwapOrderRing.size())) return;
  for (size_t i = 0; i < SwapOrderRing.size(); ++i) {
    const bool shown = static_cast<int>(i) == ring_index;
    form.ui.SetVisible(kLeftOrderPictures[i], shown);
    form.ui.SetVisible(kRightOrderPictures[i], shown);
  }
  if (!numbers) return;
  const std::string_view order = SwapOrderRing[static_cast<size_t>(ring_index)];
  ShowNumber(form, kLeftNumbers, kLeftWinners, order[0] - '0', winner_buttons);
  ShowNumber(form, kRightNumbers, kRightWinners, order[1] - '0', winner_buttons);
}

}  // namespace quillor::engine

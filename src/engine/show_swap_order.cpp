#include "engine/show_swap_order.h"

#include "engine/order_number.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {
// Shows the number of `player` on one side and hides the other three, with
// their winner buttons when asked.
void ShowNumber(Form1& form, bool left, int player, bool winner_buttons) {
  for (int p = 1; p <= 4; ++p) {
    form.ui.SetVisible(PlayerNumber(left, p), p == player);
    if (p != player && winner_buttons) form.ui.Hide(WinnerButton(left, p));
  }
}
}  // namespace

void ShowSwapOrder(Form1& form, int ring_index, bool numbers, bool winner_buttons) {
  if (ring_index < 0 || ring_index >= static_cast<int>(SwapOrderRing.size())) return;
  for (size_t i = 0; i < window::kOrderPictures.size(); ++i) {
    const bool shown = static_cast<int>(i) == ring_index;
    form.ui.SetVisible(window::kOrderPictures[i].left, shown);
    form.ui.SetVisible(window::kOrderPictures[i].right, shown);
  }
  if (!numbers) return;
  const std::string_view order = SwapOrderRing[static_cast<size_t>(ring_index)];
  ShowNumber(form, /*left=*/true, order[0] - '0', winner_buttons);
  ShowNumber(form, /*left=*/false, order[1] - '0', winner_buttons);
}

}  // namespace quillor::engine

// The Options page's resync: the Update button sets the swap order from the
// order box while the game runs, shows it and closes the page. Only a ring
// order (as a number) or an empty box is taken; other text is refused.
#include "engine/handlers.h"
#include "engine/order_number.h"
#include "engine/show_swap_order.h"
#include "engine/team_mode.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

void UpdateClick(Form1& form) {
  if (form.GameRunning) {
    const std::string& text = form.ui.Text(ctl::Text1);
    if (text.empty()) {
      form.SwapOrder = form.True2on2Enabled ? kBaseOrder : SwapOrderRing[0];
    } else if (const int index = RingIndexOfNumber(text); index >= 0) {
      // Stored as the order's own four digits, so the tracker follows it.
      form.SwapOrder = SwapOrderRing[static_cast<size_t>(index)];
      form.ui.SetText(ctl::Text1, "");
    }
  }
  ShowSwapOrder(form, RingIndexOfNumber(form.SwapOrder), /*numbers=*/true, /*winner_buttons=*/false);
  form.ui.Hide(ctl::frmOptions);
  form.ui.Show(ctl::cmdOptions1);
  form.ui.Hide(ctl::cmdOptions2);
}

}  // namespace

void InstallResync(Form1& form) {
  form.ui.OnClick(ctl::cmdUpdate2, [&form] { UpdateClick(form); });
}

}  // namespace quillor::engine

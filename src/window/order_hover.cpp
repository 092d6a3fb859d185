// The order pictures' pointer moves take back the highlights of the six
// bordering buttons and the shown winner buttons.
#include "window/form1.h"
#include "window/handlers.h"
#include "window/highlight_reset.h"
#include "window/order_display.h"
#include "window/picture_buttons.h"

namespace quillor::window {

void InstallOrderHover(Form1& form) {
  auto reset = [&form](const ui::MouseArgs&) {
    DarkenBorderingButtons(form);
    WinnerReset(form);
  };
  for (const OrderPictures& pictures : kOrderPictures) {
    form.ui.OnMouseMove(pictures.left, reset);
    form.ui.OnMouseMove(pictures.right, reset);
  }
  // Right1243 leaves the winner buttons as they are.
  form.ui.OnMouseMove(ctl::Right1243, [&form](const ui::MouseArgs&) { DarkenBorderingButtons(form); });
}

}  // namespace quillor::window

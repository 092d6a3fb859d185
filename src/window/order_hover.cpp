// The order pictures' pointer moves take back the highlights of the six
// bordering buttons and the shown winner buttons.
#include "engine/show_swap_order.h"
#include "window/form1.h"
#include "window/handlers.h"
#include "window/highlight_reset.h"
#include "window/picture_buttons.h"

namespace quillor::window {

void InstallOrderHover(Form1& form) {
  // All 26 pictures alike, Right1243 included.
  auto reset = [&form](const ui::MouseArgs&) {
    DarkenBorderingButtons(form);
    WinnerReset(form);
  };
  for (Ctl picture : engine::kLeftOrderPictures) form.ui.OnMouseMove(picture, reset);
  for (Ctl picture : engine::kRightOrderPictures) form.ui.OnMouseMove(picture, reset);
}

}  // namespace quillor::window

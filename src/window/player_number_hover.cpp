// A player number's pointer move shows its winner button over it and takes
// back the highlights of the six bordering buttons.
#include "window/form1.h"
#include "window/handlers.h"
#include "window/picture_buttons.h"

namespace quillor::window {

void InstallPlayerNumberHover(Form1& form) {
  for (const WinnerButton& w : kWinnerButtons) {
    form.ui.OnMouseMove(w.number, [&form, w](const ui::MouseArgs&) {
      form.ui.Show(w.winner);
      DarkenBorderingButtons(form);
    });
  }
}

}  // namespace quillor::window

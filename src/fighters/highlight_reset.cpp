#include "fighters/highlight_reset.h"

#include "window/form1.h"
#include "window/picture_buttons.h"

namespace quillor::fighters {

void ResetHighlightsAtFadeEnd(Form1& form) {
  window::HideHighlightedPictures(form);
  form.ui.Hide(ctl::Picture2);
  window::ShowNormalPictures(form);
  form.ui.Show(ctl::Picture12);
}

}  // namespace quillor::fighters

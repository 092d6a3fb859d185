#include "fighters/highlight_reset.h"

#include "window/form1.h"
#include "window/main_buttons.h"

namespace quillor::fighters {

void ResetHighlightsAtFadeEnd(Form1& form) {
  for (int i = 0; i < window::kMainButtonCount; ++i) form.ui.Hide(window::HighlightedPicture(i));
  form.ui.Hide(ctl::Picture2);
  for (int i = 0; i < window::kMainButtonCount; ++i) form.ui.Show(window::NormalPicture(i));
  form.ui.Show(ctl::Picture12);
}

}  // namespace quillor::fighters

#include "window/picture_buttons.h"

#include <algorithm>

#include "window/form1.h"
#include "window/handlers.h"

namespace quillor::window {

void HideHighlightedPictures(Form1& form, Ctl except) {
  for (const PictureButton& b : kPictureButtons) {
    if (b.highlighted != except) form.ui.Hide(b.highlighted);
  }
}

void ShowNormalPictures(Form1& form, Ctl except) {
  for (const PictureButton& b : kPictureButtons) {
    if (b.normal != except) form.ui.Show(b.normal);
  }
}

void DarkenPictureButtons(Form1& form) {
  HideHighlightedPictures(form);
  ShowNormalPictures(form);
}

void DarkenBorderingButtons(Form1& form) {
  for (const PictureButton& b : kBorderingButtons) form.ui.Hide(b.highlighted);
  for (const PictureButton& b : kBorderingButtons) form.ui.Show(b.normal);
}

void NormalPictureHover(Form1& form, const PictureButton& button) {
  form.ui.Hide(button.normal);
  form.ui.Show(button.highlighted);
  const bool bordering = std::ranges::any_of(
      kBorderingButtons, [&](const PictureButton& b) { return b.normal == button.normal; });
  if (bordering) {
    for (const WinnerButton& w : kWinnerButtons) form.ui.Hide(w.winner);
  }
  ShowNormalPictures(form, button.normal);
}

void HighlightedPictureHover(Form1& form, const PictureButton& button) {
  HideHighlightedPictures(form, button.highlighted);
}

void InstallPictureButtons(Form1& form) {
  for (const PictureButton& b : kPictureButtons) {
    form.ui.OnMouseMove(b.normal, [&form, b](const ui::MouseArgs&) { NormalPictureHover(form, b); });
    form.ui.OnMouseMove(b.highlighted, [&form, b](const ui::MouseArgs&) { HighlightedPictureHover(form, b); });
  }
}

}  // namespace quillor::window

#include "fighters/portrait_frame.h"

#include <algorithm>

#include "fighters/blend.h"

namespace quillor::fighters {

void DrawPortraitFrame(Form1& form, const SecretFighter& fighter, int t) {
  const auto& emblem = form.ui.control(fighter.emblem).picture;
  const auto& portrait = form.ui.control(fighter.portrait).picture;
  auto& slot = form.ui.control(fighter.slot).picture;
  if (!emblem || !portrait) return;
  t = std::clamp(t, 0, 100);
  const int width = emblem->width;
  const int height = emblem->height;
  // The slot takes the emblem source's size and draws into an image of
  // its own, never into a source.
  const ui::Control& source = form.ui.control(fighter.emblem);
  form.ui.Resize(fighter.slot, source.width, source.height);
  if (!slot || slot->width != width || slot->height != height || slot == emblem || slot == portrait) {
    slot = std::make_shared<ui::Image>(width, height);
  }
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // A portrait smaller than the emblem reads as the emblem there.
      const ui::Color e = emblem->At(x, y);
      const ui::Color p = portrait->Contains(x, y) ? portrait->At(x, y) : e;
      slot->Set(x, y, BlendColor(e, p, t));
    }
    if (x % 10 == 0) form.ui.Refresh();
  }
  form.ui.Refresh();
}

}  // namespace quillor::fighters

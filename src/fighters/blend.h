// The per-pixel blend of the portrait cross-fade.
#pragma once

#include "platform/ui/image.h"

namespace quillor::fighters {

// ((100 - t) * emblem + t * portrait) / 100, rounded to the nearest
// integer with halves to the even one. Channels 0..255, t 0..100.
constexpr int BlendChannel(int emblem, int portrait, int t) {
  const int sum = (100 - t) * emblem + t * portrait;
  const int q = sum / 100;
  const int r = sum % 100;
  return q + (r > 50 || (r == 50 && (q & 1) != 0) ? 1 : 0);
}

// Blends the three bytes of two colours alike (red in the low byte).
constexpr ui::Color BlendColor(ui::Color emblem, ui::Color portrait, int t) {
  return ui::Rgb(BlendChannel(ui::RedOf(emblem), ui::RedOf(portrait), t),
                 BlendChannel(ui::GreenOf(emblem), ui::GreenOf(portrait), t),
                 BlendChannel(ui::BlueOf(emblem), ui::BlueOf(portrait), t));
}

}  // namespace quillor::fighters

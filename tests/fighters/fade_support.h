// Helpers for the portrait fade tests: distinct patterned sources and an
// independent reference blend.
#pragma once

#include <cfenv>
#include <cmath>
#include <vector>

#include "fighters/secret_fighters.h"
#include "platform/ui/image.h"
#include "support/sim_app.h"

namespace quillor::testing {

// The frames a fade draws, one per tick.
inline const std::vector<int> kForwardFrames = {7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 100};
inline const std::vector<int> kReverseFrames = {93, 86, 79, 72, 65, 58, 51, 44, 37, 30, 23, 16, 9, 0};

// A 63 x 75 pattern that takes many channel values; `seed` makes each
// fighter's and each source's pattern different.
inline ui::Image Pattern(int seed) {
  ui::Image image(63, 75);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.Set(x, y, ui::Rgb((x * 4 + y + seed) & 255, (y * 3 + x * seed) & 255, (x * y + 7 * seed) & 255));
    }
  }
  return image;
}

// The frame at weight t, computed in floating point with the current
// (to-nearest, ties-to-even) rounding mode.
inline ui::Image ReferenceFrame(const ui::Image& emblem, const ui::Image& portrait, int t) {
  const auto channel = [t](int e, int p) {
    return static_cast<int>(std::nearbyint(((100 - t) * e + t * p) / 100.0));
  };
  ui::Image out(emblem.width, emblem.height);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const ui::Color e = emblem.At(x, y);
      const ui::Color p = portrait.At(x, y);
      out.Set(x, y, ui::Rgb(channel(ui::RedOf(e), ui::RedOf(p)), channel(ui::GreenOf(e), ui::GreenOf(p)),
                            channel(ui::BlueOf(e), ui::BlueOf(p))));
    }
  }
  return out;
}

// Gives every fighter patterned sources and shows its emblem in the slot,
// as the design does with its own bitmaps.
inline void UsePatternSources(ui::Form& form) {
  int seed = 1;
  for (const fighters::SecretFighter& f : fighters::kSecretFighters) {
    *form.control(f.emblem).picture = Pattern(seed++);
    *form.control(f.portrait).picture = Pattern(seed++ * 11);
    *form.control(f.slot).picture = *form.control(f.emblem).picture;
  }
}

inline const ui::Image& Slot(ui::Form& form, const fighters::SecretFighter& f) { return *form.control(f.slot).picture; }
inline const ui::Image& Emblem(ui::Form& form, const fighters::SecretFighter& f) {
  return *form.control(f.emblem).picture;
}
inline const ui::Image& Portrait(ui::Form& form, const fighters::SecretFighter& f) {
  return *form.control(f.portrait).picture;
}

}  // namespace quillor::testing

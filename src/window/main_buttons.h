// The 38 picture buttons of the main page: the three secret fighters and
// the 35 Kombat Kodes. In the control table each button's normal picture
// is directly followed by its highlighted twin, the fighters first.
#pragma once

#include "window/controls.h"

namespace quillor::window {

inline constexpr int kMainButtonCount = 38;

constexpr Ctl NormalPicture(int button) { return static_cast<Ctl>(ctl::cmdMileena1 + 2 * button); }
constexpr Ctl HighlightedPicture(int button) { return static_cast<Ctl>(ctl::cmdMileena1 + 2 * button + 1); }

static_assert(HighlightedPicture(0) == ctl::cmdMileena2);
static_assert(NormalPicture(2) == ctl::cmdSubZero1);
static_assert(HighlightedPicture(kMainButtonCount - 1) == ctl::cmdJadesDesert2);
static_assert(HighlightedPicture(kMainButtonCount - 1) + 1 == ctl::Picture14);

}  // namespace quillor::window

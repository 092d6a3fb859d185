// Fixed lists of visibility changes, the stuff every hover, reset and page
// switch of the window is made of.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "window/controls.h"

namespace quillor::window {

inline constexpr bool kShow = true;
inline constexpr bool kHide = false;

// Shows or hides one control.
struct Step {
  Ctl id;
  bool show;
};

// The steps that one control's event runs, in order.
struct StepList {
  Ctl control;
  std::array<Step, 4> steps{};
  std::size_t count = 0;
};

template <std::size_t N>
constexpr StepList On(Ctl control, const Step (&steps)[N]) {
  static_assert(N <= 4);
  StepList list{control};
  for (std::size_t i = 0; i < N; ++i) list.steps[i] = steps[i];
  list.count = N;
  return list;
}

void Apply(ui::Form& ui, std::span<const Step> steps);
inline void Apply(ui::Form& ui, const StepList& list) { Apply(ui, std::span(list.steps.data(), list.count)); }

}  // namespace quillor::window

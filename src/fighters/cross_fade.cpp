#include "fighters/cross_fade.h"

#include "fighters/highlight_reset.h"
#include "fighters/portrait_frame.h"

namespace quillor::fighters {

void FadeTick(Form1& form, const SecretFighter& fighter, FadeDirection direction) {
  std::int16_t& percent = form.*fighter.percent;
  const bool forward = direction == FadeDirection::kForward;
  // Worked in int: a fade started off its usual percent stops at the
  // first step past its end instead of overflowing.
  const int next = percent + (forward ? kFadeStep : -kFadeStep);
  if (forward && next >= kForwardEnd) {
    percent = 100;
    ResetHighlightsAtFadeEnd(form);
    form.ui.DisableTimer(fighter.forward_timer);
  } else if (!forward && next <= kReverseEnd) {
    percent = 0;
    form.ui.DisableTimer(fighter.reverse_timer);
  } else {
    percent = static_cast<std::int16_t>(next);
  }
  DrawPortraitFrame(form, fighter, percent);
}

}  // namespace quillor::fighters

#include "fighters/install.h"

#include "fighters/cross_fade.h"
#include "fighters/unlock_script.h"
#include "window/form1.h"

namespace quillor::fighters {

void Install(Form1& form) {
  for (const SecretFighter& fighter : kSecretFighters) {
    form.ui.OnClick(fighter.highlighted, [&form, &fighter] { RunUnlockScript(form, fighter); });
    form.ui.OnTimer(fighter.forward_timer, [&form, &fighter] { FadeTick(form, fighter, FadeDirection::kForward); });
    form.ui.OnTimer(fighter.reverse_timer, [&form, &fighter] { FadeTick(form, fighter, FadeDirection::kReverse); });
  }
}

}  // namespace quillor::fighters

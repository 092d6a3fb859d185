// The fade-in after the start and the fade-out after a close click.
#include "window/alpha.h"
#include "window/form1.h"
#include "window/handlers.h"
#include "window/sound.h"

namespace quillor::window {
namespace {

constexpr std::int16_t kFadeStep = 5;
constexpr std::int16_t kOpaque = 255;

void FadeInTick(Form1& form) {
  form.FadeInAlpha = static_cast<std::int16_t>(form.FadeInAlpha + kFadeStep);
  // Once the fade-out runs it alone sets the alpha, so the window never
  // flickers between the two.
  if (!form.ui.TimerEnabled(tmrFadeOut)) SetWindowAlpha(form, form.FadeInAlpha);
  if (form.FadeInAlpha == kOpaque) {
    form.ui.DisableTimer(tmrFadeIn);
    PlayResourceSound(form, kStartSound);
  }
}

void FadeOutTick(Form1& form) {
  form.FadeOutAlpha = static_cast<std::int16_t>(form.FadeOutAlpha - kFadeStep);
  SetWindowAlpha(form, form.FadeOutAlpha);
  if (form.FadeOutAlpha < 0) {
    form.ui.DisableTimer(tmrFadeOut);
    form.ui.Unload();
  }
}

}  // namespace

void InstallFades(Form1& form) {
  form.ui.OnTimer(tmrFadeIn, [&form] { FadeInTick(form); });
  form.ui.OnTimer(tmrFadeOut, [&form] { FadeOutTick(form); });
}

}  // namespace quillor::window

#include "engine/keys.h"

#include "window/form1.h"

namespace quillor::engine {

namespace {
// Every wait timer, each ended by its own Timer event.
constexpr Tmr kWaitTimers[] = {tmrSleep50,   tmrSleep500,  tmrSleep1000, tmrSleep1250,
                               tmrSleep1500, tmrSleep1750, tmrSleep2000, tmrSleep2500};
}  // namespace

void SendKeyDown(Form1& form, int key) { form.link.SendKeyDown(key); }
void SendKeyUp(Form1& form, int key) { form.link.SendKeyUp(key); }

void TapKey(Form1& form, int key) {
  SendKeyDown(form, key);
  Sleep50(form);
  SendKeyUp(form, key);
  Sleep50(form);
}

void RaiseGameWindow(Form1& form) { form.link.RaiseGameWindow(); }

void Sleep50(Form1& form) { form.ui.WaitOn(tmrSleep50); }
void Sleep500(Form1& form) { form.ui.WaitOn(tmrSleep500); }
void Sleep1000(Form1& form) { form.ui.WaitOn(tmrSleep1000); }
void Sleep1250(Form1& form) { form.ui.WaitOn(tmrSleep1250); }
void Sleep1500(Form1& form) { form.ui.WaitOn(tmrSleep1500); }
void Sleep1750(Form1& form) { form.ui.WaitOn(tmrSleep1750); }
void Sleep2000(Form1& form) { form.ui.WaitOn(tmrSleep2000); }
void Sleep2500(Form1& form) { form.ui.WaitOn(tmrSleep2500); }

void SleepFor(Form1& form, Wait wait) {
  if (wait.ms() > 0) form.ui.WaitOn(wait.timer());
}

void InstallWaits(Form1& form) {
  for (const Tmr timer : kWaitTimers) {
    form.ui.OnTimer(timer, [&form, timer] { form.ui.DisableTimer(timer); });
  }
}

}  // namespace quillor::engine

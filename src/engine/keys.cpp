#include "engine/keys.h"

#include "window/form1.h"

namespace quillor::engine {

namespace {
constexpr struct {
  int ms;
  Tmr timer;
} kWaits[] = {{50, tmrSleep50},     {500, tmrSleep500},   {1000, tmrSleep1000}, {1250, tmrSleep1250},
              {1500, tmrSleep1500}, {1750, tmrSleep1750}, {2000, tmrSleep2000}, {2500, tmrSleep2500}};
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

void SleepFor(Form1& form, int ms) {
  for (const auto& w : kWaits) {
    if (w.ms == ms) form.ui.WaitOn(w.timer);
  }
}

void InstallWaits(Form1& form) {
  for (const auto& w : kWaits) {
    const Tmr timer = w.timer;
    form.ui.OnTimer(timer, [&form, timer] { form.ui.DisableTimer(timer); });
  }
}

}  // namespace quillor::engine

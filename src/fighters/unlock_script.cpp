#include "fighters/unlock_script.h"

#include "engine/keys.h"
#include "engine/return_step.h"
#include "kodes/rotation.h"
#include "kodes/side_script.h"
#include "window/sound.h"

namespace quillor::fighters {

namespace {

// The unlock scripts settle 50 ms after the pre-rotation's last F5 key-up.
constexpr engine::Wait kUnlockSettle = 50;

void TypeSide(Form1& form, const std::array<int, 5>& presses) {
  kodes::TypeSideScript(form, kUnlockKeyOrder, kodes::SideScript{{presses.begin(), presses.end()}, 50});
}

}  // namespace

void RunUnlockScript(Form1& form, const SecretFighter& fighter) {
  if (form.*fighter.percent == 0 && form.GameRunning) {
    form.ui.EnableTimer(fighter.forward_timer);
    window::PlayResourceSound(form, fighter.sound_id);
  }
  engine::RaiseGameWindow(form);
  form.SavedSwapOrder = form.SwapOrder;
  form.ScriptRunning = true;
  kodes::PreRotation(form, kUnlockSettle);
  TypeSide(form, fighter.p1_presses);
  kodes::HandOver(form);
  TypeSide(form, fighter.p2_presses);
  engine::SendKeyDown(form, kButton6Key);
  engine::SleepFor(form, kButton6Hold);
  engine::SendKeyUp(form, kButton6Key);
  engine::Sleep50(form);
  engine::ReturnTaps(form);
}

}  // namespace quillor::fighters

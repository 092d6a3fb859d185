// A person at the window, for the long-running engine tests: each step is
// a few pointer events from a given virtual time, and a kode-like rotation
// bound to two kode buttons (pre-rotation, hand-over, return step).
#pragma once

#include "engine/keys.h"
#include "engine/order_number.h"
#include "engine/return_step.h"
#include "engine/show_swap_order.h"
#include "kodes/rotation.h"
#include "support/sim_app.h"

namespace quillor::testing {

// What a kode script does to the order, without its chords.
inline void KodeLikeRotation(Form1& form, bool fast) {
  engine::RaiseGameWindow(form);
  form.SavedSwapOrder = form.SwapOrder;
  form.ScriptRunning = true;
  const int row = engine::RingIndexOfNumber(form.SavedSwapOrder);
  if (row >= 0) {
    const kodes::RotationRow& r = kodes::RotationTable()[static_cast<size_t>(row)];
    for (int i = 0; i < r.pre_taps; ++i) {
      engine::Sleep50(form);
      engine::SendKeyDown(form, platform::kVkF5);
      engine::Sleep50(form);
      engine::SendKeyUp(form, platform::kVkF5);
    }
    engine::SleepFor(form, r.settle_ms);
    for (int i = 0; i < r.handover_taps; ++i) engine::TapKey(form, platform::kVkF5);
  }
  engine::Sleep500(form);  // the second side's end wait
  if (fast) {
    engine::RestoreSwapOrderFast(form);
  } else {
    engine::RestoreSwapOrder(form);
  }
}

struct Person {
  SimApp& app;

  explicit Person(SimApp& a) : app(a) {
    Form1& f = *app.form;
    app.ui().OnClick(ctl::cmdDarkKombat2, [&f] { KodeLikeRotation(f, false); });
    app.ui().OnClick(ctl::cmdPsychoKombat2, [&f] { KodeLikeRotation(f, true); });
  }

  // Onto the shown player number of a side, then a click on its winner
  // button (all numbers and winner buttons of a side lie at one place).
  void ClickWinner(sim::Millis t, bool left) {
    app.MoveOnto(t, engine::PlayerNumber(left, 1));
    app.ClickOn(t + 5, engine::WinnerButton(left, 1));
  }
  // Player 2, 3 or 4's switch, whichever picture of it shows.
  void ClickSwitch(sim::Millis t, int player) {
    const Ctl at[] = {ctl::cmd2checked, ctl::cmd3checked, ctl::cmd4checked};
    app.ClickOn(t, at[player - 2]);
  }
  // Options tab, the team-mode switch, Back.
  void ToggleTeamMode(sim::Millis t) {
    app.MoveOnto(t, ctl::cmdOptions1);
    app.ClickOn(t + 5, ctl::cmdOptions2);
    app.ClickOn(t + 10, ctl::chkTrue2on2Unchecked);
    app.MoveOnto(t + 15, ctl::cmdOptionsBack1);
    app.ClickOn(t + 20, ctl::cmdOptionsBack2);
    app.MoveOnto(t + 25, ctl::Label30);  // off the Back button again
  }
  void Kode(sim::Millis t, bool fast) { app.HoverAndClick(t, fast ? ctl::cmdPsychoKombat1 : ctl::cmdDarkKombat1); }
};

}  // namespace quillor::testing

// The game-window watcher: every 500 ms it looks for the game window. While
// the game is away it holds the order at "1234" and turns unlocked
// portraits back; once after the game went away it resets the play state.
#include <cstdint>

#include "engine/handlers.h"
#include "engine/order_number.h"
#include "engine/player_switches.h"
#include "engine/show_swap_order.h"
#include "engine/team_mode.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

// Reverse fades, started in this order for each portrait fully shown.
constexpr struct {
  std::int16_t Form1::*percent;
  Tmr reverse_fade;
} kReverseFades[] = {
    {&Form1::ErmacPercent, tmrErmacTrans2},
    {&Form1::MileenaPercent, tmrMileenaTrans2},
    {&Form1::SubZeroPercent, tmrSubZeroTrans2},
};

void ResetAfterGame(Form1& form) {
  ResetPlayerSwitches(form);
  form.Player1HasLost = false;
  form.Player2HasLost = false;
  form.Player3HasLost = false;
  form.Player4HasLost = false;
  form.GameWasRunning = false;
  form.ScriptRunning = false;
  EndTeamMode(form);
}

void WatcherTick(Form1& form) {
  if (form.link.GameWindowExists()) {
    form.GameRunning = true;
    form.GameWasRunning = true;
    return;
  }
  form.GameRunning = false;
  form.SwapOrder = SwapOrderRing[0];
  ShowSwapOrder(form, 0, /*numbers=*/true, /*winner_buttons=*/false);
  if (form.GameWasRunning) ResetAfterGame(form);
  for (const auto& fade : kReverseFades) {
    if (form.*fade.percent == 100) form.ui.EnableTimer(fade.reverse_fade);
  }
}

}  // namespace

void InstallWatcher(Form1& form) {
  form.ui.OnTimer(tmrDED3Running, [&form] { WatcherTick(form); });
}

}  // namespace quillor::engine

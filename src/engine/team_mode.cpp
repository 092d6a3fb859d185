#include "engine/team_mode.h"

#include "engine/handlers.h"
#include "engine/order_number.h"
#include "engine/player_switches.h"
#include "engine/press_f5.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

// Rows in ring order: each tests SavedSwapOrder anew and presses the steps
// forward from its order to `target`, none where they are equal.
template <typename Condition>
void PressRowsTo(Form1& form, std::string_view target, Condition condition) {
  const int to = platform::SwapOrderIndex(target);
  const int n = static_cast<int>(SwapOrderRing.size());
  for (int i = 0; i < n; ++i) {
    const int presses = (to - i + n) % n;
    if (presses == 0 || !condition()) continue;
    if (RingIndexOfNumber(form.SavedSwapOrder) == i) PressF5(form, presses);
  }
}

}  // namespace

void SetTeamModeSwitch(Form1& form, bool on) {
  form.ui.SetVisible(ctl::chkTrue2on2Checked, on);
  form.ui.SetVisible(ctl::chkTrue2on2Unchecked, !on);
  form.True2on2Enabled = on;
}

void ClearRoundVariables(Form1& form) {
  form.Round = 0;
  form.Team1 = 0;
  form.Team2 = 0;
  form.P1Lost = 0;
  form.P2Lost = 0;
  form.SwapArmed = false;
  form.LossArmed = false;
}

void EndTeamMode(Form1& form) {
  SetTeamModeSwitch(form, false);
  ClearRoundVariables(form);
  form.IdleReturnArmed = true;
  form.ui.DisableTimer(tmrFullAuto);
}

void EnableTeamModeClick(Form1& form) {
  if (form.GameRunning && Selection(form) == kAllPlayers) {
    form.SavedSwapOrder = form.SwapOrder;
    SetTeamModeSwitch(form, true);
    form.ui.EnableTimer(tmrFullAuto);
  }
  PressRowsTo(form, kBaseOrder, [&form] { return form.True2on2Enabled; });
}

void DisableTeamModeClick(Form1& form) {
  form.SavedSwapOrder = form.SwapOrder;
  SetTeamModeSwitch(form, false);
  const bool loss_armed = form.LossArmed;
  ClearRoundVariables(form);
  form.LossArmed = loss_armed;
  form.ui.DisableTimer(tmrFullAuto);
  PressRowsTo(form, SwapOrderRing[0], [] { return true; });
}

void InstallTeamMode(Form1& form) {
  form.ui.OnClick(ctl::chkTrue2on2Unchecked, [&form] { EnableTeamModeClick(form); });
  form.ui.OnClick(ctl::chkTrue2on2Checked, [&form] { DisableTeamModeClick(form); });
}

}  // namespace quillor::engine

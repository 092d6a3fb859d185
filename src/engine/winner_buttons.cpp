// The winner buttons: a click reports who won the fight and presses F5 so
// that the winner keeps his side and the next waiting player comes in.
#include "engine/handlers.h"
#include "engine/order_number.h"
#include "engine/player_switches.h"
#include "engine/press_f5.h"
#include "engine/show_swap_order.h"
#include "engine/winner_tables.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

bool& LostFlag(Form1& form, int player) {
  switch (player) {
    case 1: return form.Player1HasLost;
    case 2: return form.Player2HasLost;
    case 3: return form.Player3HasLost;
    default: return form.Player4HasLost;
  }
}

// Marks the loser of a four-player fight: the player whose number shows on
// the other side. The winner's own flag is never set by his own button.
void MarkLoser(Form1& form, const WinnerTable& table) {
  for (int player = 1; player <= 4; ++player) {
    if (player == table.winner) continue;
    if (Selection(form) != kAllPlayers) continue;
    if (!form.ui.Visible(PlayerNumber(!table.left, player))) continue;
    if (table.loser_test_needs_game && !form.GameRunning) continue;
    LostFlag(form, player) = true;
  }
}

// Every part of an entry is read at its own turn: a press that runs before
// it may have changed the saved order, the selection or the mode.
bool Fires(Form1& form, const WinnerEntry& e) {
  if (!ReadsAs(form.SavedSwapOrder, e.order)) return false;
  if (Selection(form) != e.players) return false;
  if (e.mode == ModeTest::kOff && form.True2on2Enabled) return false;
  if (e.mode == ModeTest::kOn && !form.True2on2Enabled) return false;
  if (e.lost_player != 0 && LostFlag(form, e.lost_player) != e.lost_value) return false;
  return true;
}

void WinnerClick(Form1& form, const WinnerTable& table) {
  form.SavedSwapOrder = form.SwapOrder;
  form.ScriptRunning = true;
  if (form.Player1HasLost && form.Player2HasLost && form.Player3HasLost && form.Player4HasLost) {
    for (int player = 1; player <= 4; ++player) LostFlag(form, player) = false;
  }
  MarkLoser(form, table);
  bool fired = false;
  for (const WinnerEntry& entry : Entries(table)) {
    if (!Fires(form, entry)) continue;
    fired = true;
    PressF5(form, entry.presses);
  }
  if (!fired) form.ScriptRunning = false;
}

}  // namespace

void InstallWinnerButtons(Form1& form) {
  for (const WinnerTable& table : WinnerTables()) {
    form.ui.OnClick(table.button, [&form, &table] { WinnerClick(form, table); });
  }
}

}  // namespace quillor::engine

// Helpers shared by the engine tests: what reached the game as F5, what
// the order display shows, and setting up an order and a selection.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/keys.h"
#include "engine/order_number.h"
#include "engine/player_switches.h"
#include "engine/show_swap_order.h"
#include "platform/sim/sim_host.h"
#include "support/sim_app.h"

namespace quillor::testing {

// Times of our injected F5 key-downs, from `since` on.
inline std::vector<sim::Millis> F5DownTimes(const sim::SimHost& host, sim::Millis since = 0) {
  std::vector<sim::Millis> out;
  for (const auto& k : host.key_log()) {
    if (k.injected && !k.up && k.key == platform::kVkF5 && k.time >= since) out.push_back(k.time);
  }
  return out;
}

inline int F5Downs(const sim::SimHost& host, sim::Millis since = 0) {
  return static_cast<int>(F5DownTimes(host, since).size());
}

// The order whose two pictures are shown, or "" unless exactly one
// picture of each side is shown and both name the same order.
inline std::string ShownOrder(const SimApp& app) {
  int left = -1, right = -1, shown = 0;
  for (size_t i = 0; i < 13; ++i) {
    if (app.form->ui.Visible(window::kOrderPictures[i].left)) left = static_cast<int>(i), ++shown;
    if (app.form->ui.Visible(window::kOrderPictures[i].right)) right = static_cast<int>(i), ++shown;
  }
  if (shown != 2 || left != right) return "";
  return std::string(engine::SwapOrderRing[static_cast<size_t>(left)]);
}

// The two player numbers shown, as "LR" (e.g. "13"), or "" unless exactly
// one is shown on each side.
inline std::string ShownNumbers(const SimApp& app) {
  std::string left, right;
  for (int p = 1; p <= 4; ++p) {
    if (app.form->ui.Visible(engine::PlayerNumber(true, p))) left += static_cast<char>('0' + p);
    if (app.form->ui.Visible(engine::PlayerNumber(false, p))) right += static_cast<char>('0' + p);
  }
  return left.size() == 1 && right.size() == 1 ? left + right : "";
}

// Puts the game and the tracker at one order, with its display.
inline void SetOrder(SimApp& app, const std::string& order) {
  app.host.emulator().set_order(order);
  app.form->SwapOrder = order;
  engine::ShowSwapOrder(*app.form, platform::SwapOrderIndex(order), true, true);
}

inline void Select(SimApp& app, engine::Players players) {
  for (int p = 2; p <= 4; ++p) engine::SetSelected(*app.form, p, (players >> (p - 1)) & 1);
}

// Four players in the middle of a team-mode match at "2431", a script
// running and player 3 marked as having lost: every reset has work to do.
inline void MidMatch(SimApp& app) {
  Form1& f = *app.form;
  SetOrder(app, "2431");
  Select(app, engine::kAllPlayers);
  f.SavedSwapOrder = "2431";
  f.True2on2Enabled = true;
  app.ui().Show(ctl::chkTrue2on2Checked);
  app.ui().Hide(ctl::chkTrue2on2Unchecked);
  app.ui().EnableTimer(tmrFullAuto);
  f.Round = 3;
  f.Team1 = f.Team2 = 1;
  f.P1Lost = 1;
  f.P2Lost = 2;
  f.SwapArmed = f.LossArmed = true;
  f.IdleReturnArmed = false;
  f.Player3HasLost = true;
  f.ScriptRunning = true;
}

// The tracker, the display and the game agree on `order`.
inline ::testing::AssertionResult InStep(SimApp& app, const std::string& order) {
  const std::string truth = app.host.emulator().order();
  if (truth != order || app.form->SwapOrder != order || ShownOrder(app) != order) {
    return ::testing::AssertionFailure() << "expected " << order << ", game " << truth << ", tracked "
                                         << app.form->SwapOrder << ", shown " << ShownOrder(app);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quillor::testing

#include "engine/player_switches.h"

#include "engine/handlers.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

constexpr Ctl kChecked[] = {ctl::cmd2checked, ctl::cmd3checked, ctl::cmd4checked};
constexpr Ctl kUnchecked[] = {ctl::cmd2unchecked, ctl::cmd3unchecked, ctl::cmd4unchecked};

// What a Click does: if `needs_any` is not 0, only while one of those
// players is selected; then selects and unselects the given players.
struct Change {
  Players needs_any = 0;
  Players select = 0;
  Players unselect = 0;
};

struct SwitchRule {
  Ctl picture;
  Change running{};  // while the game runs
  Change idle{};     // while it does not
};

constexpr SwitchRule kRules[] = {
    {.picture = ctl::cmd2checked, .running = {.needs_any = kPlayer3 | kPlayer4, .unselect = kPlayer2}},
    {.picture = ctl::cmd2unchecked, .running = {.select = kPlayer2}},
    {.picture = ctl::cmd3checked,
     .running = {.needs_any = kPlayer2 | kPlayer4, .unselect = kPlayer3},
     .idle = {.select = kPlayer2, .unselect = kPlayer3 | kPlayer4}},
    {.picture = ctl::cmd3unchecked, .running = {.select = kPlayer3}, .idle = {.select = kPlayer3}},
    {.picture = ctl::cmd4checked,
     .running = {.needs_any = kPlayer2 | kPlayer3, .unselect = kPlayer4},
     .idle = {.unselect = kPlayer4}},
    {.picture = ctl::cmd4unchecked,
     .running = {.select = kPlayer3 | kPlayer4},
     .idle = {.select = kPlayer2 | kPlayer3 | kPlayer4}},
};

void Apply(Form1& form, const Change& change) {
  if (change.needs_any != 0 && (Selection(form) & change.needs_any) == 0) return;
  for (int player = 2; player <= 4; ++player) {
    const Players bit = static_cast<Players>(1u << (player - 1));
    if (change.select & bit) SetSelected(form, player, true);
    if (change.unselect & bit) SetSelected(form, player, false);
  }
}

}  // namespace

Players Selection(const Form1& form) {
  Players players = kPlayer1;
  for (int player = 2; player <= 4; ++player) {
    if (form.ui.Visible(kChecked[player - 2])) players |= static_cast<Players>(1u << (player - 1));
  }
  return players;
}

void SetSelected(Form1& form, int player, bool selected) {
  if (player < 2 || player > 4) return;
  form.ui.SetVisible(kChecked[player - 2], selected);
  form.ui.SetVisible(kUnchecked[player - 2], !selected);
}

void ResetPlayerSwitches(Form1& form) {
  SetSelected(form, 4, false);
  SetSelected(form, 3, false);
  SetSelected(form, 2, true);
}

void InstallPlayerSwitches(Form1& form) {
  for (const SwitchRule& rule : kRules) {
    form.ui.OnClick(rule.picture, [&form, &rule] { Apply(form, form.GameRunning ? rule.running : rule.idle); });
  }
}

}  // namespace quillor::engine

// The full-auto tracker of the true 2 on 2 mode: it samples two screen
// pixels on every tick, follows rounds and lost fighters from their colours
// and presses F5 so that a side passes to the losing team's other member.
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/handlers.h"
#include "engine/order_number.h"
#include "engine/press_f5.h"
#include "engine/team_mode.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

constexpr int kSampleY = 165, kLeftSampleX = 184, kRightSampleX = 1255;
constexpr std::int64_t kMarker = 11614529;  // 65, 57, 177
constexpr std::int64_t kBlack = 0;
constexpr std::int64_t kPaleGrey = 15790320;  // no left loss is counted on it
constexpr int kAny = -1;

// Step 5: a side's loss count goes from `from` to `from` + 1.
constexpr struct {
  bool right;
  int from;
  bool other_below_two;
} kLossRules[] = {{true, 0, false}, {false, 0, false}, {true, 1, true}, {false, 1, true}};

// Step 10: side swaps, by order, loss counts and round.
constexpr struct {
  int order, p1_lost, p2_lost, round, presses;
} kSideSwaps[] = {
    {1324, 0, 1, 1, 1},  {1324, 0, 1, 3, 1},  {1432, kAny, 1, 2, 12}, {2314, 1, 1, 1, 1},
    {2314, 1, 1, 3, 1},  {2431, 0, 1, 2, 12}, {1324, 1, 0, 1, 3},     {1324, 1, 0, 3, 3},
    {2314, 1, 1, 2, 10}, {1432, 1, 1, 1, 3},  {1432, 1, 1, 3, 3},     {2431, 1, 0, 2, 10},
};

// Step 11: black-screen swaps, by round and order.
constexpr struct {
  int round, order, presses;
} kBlackScreenSwaps[] = {{2, 1432, 3}, {2, 2314, 1}, {3, 1432, 12}, {3, 2314, 10}};

// Steps 12 and 13: back to the base order from the other team orders.
constexpr struct {
  int order, presses;
} kReturnsToBase[] = {{1432, 12}, {2314, 10}, {2431, 9}};

// Step 12: the two end screens, as left and right colour.
constexpr struct {
  std::int64_t left, right;
} kEndScreens[] = {{255, 1055521}, {14074560, 4140844}};

// A stored sample as a number; -1 (no colour) while none is stored.
std::int64_t SampleValue(const std::string& text) {
  std::int64_t value = -1;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : -1;
}

std::int64_t L(const Form1& form) { return SampleValue(form.LeftSample); }
std::int64_t R(const Form1& form) { return SampleValue(form.RightSample); }
bool BothAre(const Form1& form, std::int64_t colour) { return L(form) == colour && R(form) == colour; }

bool LossSeen(const Form1& form, bool right) {
  if (right) return L(form) == kMarker && R(form) != kMarker && R(form) != kBlack;
  return R(form) == kMarker && L(form) != kMarker && L(form) != kBlack && L(form) != kPaleGrey;
}

// Steps 1 to 9: sample, show, arm, and follow teams, losses and rounds.
void Observe(Form1& form) {
  form.LeftSample = std::to_string(form.link.GetPixel(kLeftSampleX, kSampleY));
  form.RightSample = std::to_string(form.link.GetPixel(kRightSampleX, kSampleY));
  form.ui.SetCaption(ctl::Label43, std::to_string(form.Round));
  form.ui.SetCaption(ctl::Label44, std::to_string(form.P1Lost));
  form.ui.SetCaption(ctl::Label46, std::to_string(form.P2Lost));
  form.ui.SetCaption(ctl::Label47, std::to_string(form.Team1));
  form.ui.SetCaption(ctl::Label48, std::to_string(form.Team2));

  if (BothAre(form, kMarker)) form.SwapArmed = true;
  if (BothAre(form, kMarker)) form.LossArmed = true;

  const int p1 = form.P1Lost, p2 = form.P2Lost;
  if (p1 == 2 && form.Round == 1) {
    form.Team1 = 0;
    form.Team2 = 1;
  }
  if (p2 == 2 && form.Round == 1) {
    form.Team1 = 1;
    form.Team2 = 0;
  }
  if (p1 == 2 && form.Round == 2 && form.Team2 == 0) form.Team2 = 1;
  if (p2 == 2 && form.Round == 2 && form.Team1 == 0) form.Team1 = 1;

  for (const auto& rule : kLossRules) {
    if (!form.LossArmed || form.Round == 0 || !LossSeen(form, rule.right)) continue;
    std::int16_t& lost = rule.right ? form.P2Lost : form.P1Lost;
    const std::int16_t other = rule.right ? form.P1Lost : form.P2Lost;
    if (lost != rule.from || (rule.other_below_two && other == 2)) continue;
    lost = static_cast<std::int16_t>(rule.from + 1);
    form.LossArmed = false;
  }

  if (BothAre(form, kMarker) && form.Round == 0) {
    form.Round = 1;
    form.P1Lost = form.P2Lost = form.Team1 = form.Team2 = 0;
    form.IdleReturnArmed = true;
  }
  if (BothAre(form, kBlack) && form.Round == 1) {
    form.Round = 2;
    form.P1Lost = form.P2Lost = 0;
    form.LossArmed = false;
    form.ui.EnableTimer(tmrGhettoFix);
  }
  if (BothAre(form, kBlack) && form.Round != 0) form.P1Lost = form.P2Lost = 0;
  if (form.P1Lost == 0 && form.P2Lost == 0 && form.Team1 == 1 && form.Team2 == 1) {
    form.Round = 3;
    form.ui.EnableTimer(tmrGhettoFix);
  }
}

bool OrderIs(const Form1& form, int order) { return ReadsAs(form.SwapOrder, order); }

// Steps 10 to 13: the rules that press F5. Each reads the state anew, so
// it sees what a press before it has done.
void Press(Form1& form) {
  for (const auto& s : kSideSwaps) {
    if (!OrderIs(form, s.order) || (s.p1_lost != kAny && form.P1Lost != s.p1_lost) || form.P2Lost != s.p2_lost ||
        form.Round != s.round || !form.SwapArmed || form.ScriptRunning) {
      continue;
    }
    form.ScriptRunning = true;
    PressF5(form, s.presses);
    form.SwapArmed = false;
  }
  for (const auto& s : kBlackScreenSwaps) {
    if (!BothAre(form, kBlack) || form.ScriptRunning || form.Round != s.round || !OrderIs(form, s.order)) continue;
    form.ScriptRunning = true;
    form.ui.EnableTimer(tmrGhettoFix);
    PressF5(form, s.presses);
  }
  for (const auto& screen : kEndScreens) {
    const auto showing = [&] { return L(form) == screen.left && R(form) == screen.right; };
    for (const auto& r : kReturnsToBase) {
      if (!showing() || !OrderIs(form, r.order)) continue;
      PressF5(form, r.presses);
      ClearRoundVariables(form);
    }
    if (showing()) ClearRoundVariables(form);
  }
  for (const auto& r : kReturnsToBase) {
    if (!BothAre(form, kBlack) || form.ScriptRunning || form.Round != 0 || !form.IdleReturnArmed ||
        !OrderIs(form, r.order)) {
      continue;
    }
    form.ScriptRunning = true;
    form.IdleReturnArmed = false;
    PressF5(form, r.presses);
  }
}

// A tick that comes inside an earlier tick's presses only observes: the
// earlier tick still holds the pressing rules, so none fires twice.
void FullAutoTick(Form1& form) {
  // A minimized game shows the desktop at the sample points, which can
  // read as one of the game's screens: such a tick neither looks nor acts.
  if (!form.link.GameWindowMapped()) return;
  const bool outermost = !form.FullAutoTicking;
  form.FullAutoTicking = true;
  Observe(form);
  if (!outermost) return;
  Press(form);
  form.FullAutoTicking = false;
}

void GhettoFixTick(Form1& form) {
  if (BothAre(form, kMarker)) form.P1Lost = form.P2Lost = 0;
  form.ui.DisableTimer(tmrGhettoFix);
}

}  // namespace

void InstallFullAuto(Form1& form) {
  form.ui.OnTimer(tmrFullAuto, [&form] { FullAutoTick(form); });
  form.ui.OnTimer(tmrGhettoFix, [&form] { GhettoFixTick(form); });
}

}  // namespace quillor::engine

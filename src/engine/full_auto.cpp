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

// A loss seen on a side moves its count from `from` to `from` + 1; the
// second loss counts only while the other side has lost fewer than two.
constexpr struct {
  bool right;
  int from;
  bool other_below_two;
} kLossRules[] = {
    {.right = true, .from = 0, .other_below_two = false},
    {.right = false, .from = 0, .other_below_two = false},
    {.right = true, .from = 1, .other_below_two = true},
    {.right = false, .from = 1, .other_below_two = true},
};

// Side swaps after a counted loss, by order, loss counts and round: the
// losing side passes to the other member of its team (in rounds 1 and 3
// from players 1 and 3 to 2 and 4, in round 2 back).
constexpr struct {
  int order, p1_lost, p2_lost, round, presses;
} kSideSwaps[] = {
    {.order = 1324, .p1_lost = 0, .p2_lost = 1, .round = 1, .presses = 1},
    {.order = 1324, .p1_lost = 0, .p2_lost = 1, .round = 3, .presses = 1},
    {.order = 1432, .p1_lost = kAny, .p2_lost = 1, .round = 2, .presses = 12},
    {.order = 2314, .p1_lost = 1, .p2_lost = 1, .round = 1, .presses = 1},
    {.order = 2314, .p1_lost = 1, .p2_lost = 1, .round = 3, .presses = 1},
    {.order = 2431, .p1_lost = 0, .p2_lost = 1, .round = 2, .presses = 12},
    {.order = 1324, .p1_lost = 1, .p2_lost = 0, .round = 1, .presses = 3},
    {.order = 1324, .p1_lost = 1, .p2_lost = 0, .round = 3, .presses = 3},
    {.order = 2314, .p1_lost = 1, .p2_lost = 1, .round = 2, .presses = 10},
    {.order = 1432, .p1_lost = 1, .p2_lost = 1, .round = 1, .presses = 3},
    {.order = 1432, .p1_lost = 1, .p2_lost = 1, .round = 3, .presses = 3},
    {.order = 2431, .p1_lost = 1, .p2_lost = 0, .round = 2, .presses = 10},
};

// Swaps on the black screen between rounds, by round and order: round 2
// starts with players 2 and 4, round 3 with players 1 and 3.
constexpr struct {
  int round, order, presses;
} kBlackScreenSwaps[] = {
    {.round = 2, .order = 1432, .presses = 3},
    {.round = 2, .order = 2314, .presses = 1},
    {.round = 3, .order = 1432, .presses = 12},
    {.round = 3, .order = 2314, .presses = 10},
};

// Back to the base order 1324 from the other team orders, on an end
// screen or on the black screen while idle.
constexpr struct {
  int order, presses;
} kReturnsToBase[] = {{.order = 1432, .presses = 12}, {.order = 2314, .presses = 10}, {.order = 2431, .presses = 9}};

// The two end screens of a match, as left and right colour.
constexpr struct {
  std::int64_t left, right;
} kEndScreens[] = {{.left = 255, .right = 1055521}, {.left = 14074560, .right = 4140844}};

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

// Samples the two pixels, shows the round variables, arms the swap and
// loss rules, and follows teams, losses and the start of each round.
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

// The rules that press F5: side swaps, black-screen swaps, end-screen and
// idle returns to the base order. Each reads the state anew, so it sees
// what a press before it has done.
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

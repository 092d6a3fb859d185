#include "engine/return_step.h"

#include "engine/f5_taps.h"
#include "engine/keys.h"
#include "engine/order_number.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

// Taps from the order the kode script's own taps leave (player 1 on the
// right side) forward round the ring. While the team mode is on, 2314 and
// 2431 go to the base order 1324 instead of back to themselves.
constexpr std::array<ReturnRow, 13> kReturnTable = {{
    {.order = 1234, .taps = 6, .team_taps = 6, .wait_ms = 1250, .fast_wait_ms = 500},
    {.order = 1243, .taps = 7, .team_taps = 7, .wait_ms = 1250, .fast_wait_ms = 500},
    {.order = 1324, .taps = 11, .team_taps = 11, .wait_ms = 500, .fast_wait_ms = 0},
    {.order = 1432, .taps = 12, .team_taps = 12, .wait_ms = 0, .fast_wait_ms = 0},
    {.order = 2143, .taps = 10, .team_taps = 10, .wait_ms = 0, .fast_wait_ms = 0},
    {.order = 2314, .taps = 8, .team_taps = 5, .wait_ms = 0, .fast_wait_ms = 0},
    {.order = 2431, .taps = 12, .team_taps = 8, .wait_ms = 0, .fast_wait_ms = 0},
    {.order = 3124, .taps = 3, .team_taps = 3, .wait_ms = 1500, .fast_wait_ms = 1000},
    {.order = 3214, .taps = 11, .team_taps = 11, .wait_ms = 0, .fast_wait_ms = 0},
    {.order = 3421, .taps = 5, .team_taps = 5, .wait_ms = 1500, .fast_wait_ms = 1000},
    {.order = 4132, .taps = 6, .team_taps = 6, .wait_ms = 1500, .fast_wait_ms = 1000},
    {.order = 4213, .taps = 4, .team_taps = 4, .wait_ms = 1500, .fast_wait_ms = 1000},
    {.order = 4321, .taps = 8, .team_taps = 8, .wait_ms = 1000, .fast_wait_ms = 500},
}};

enum class ReturnWait { kNormal, kFast, kNone };

// Every row is tested against SavedSwapOrder as it reads at that moment:
// an action run inside a wait may change it and make a later row run too.
void ReturnStep(Form1& form, ReturnWait which) {
  bool ran = false;
  for (const ReturnRow& row : kReturnTable) {
    if (!ReadsAs(form.SavedSwapOrder, row.order)) continue;
    ran = true;
    const Wait wait = which == ReturnWait::kNormal ? row.wait_ms
                      : which == ReturnWait::kFast ? row.fast_wait_ms
                                                   : kNoWait;
    SleepFor(form, wait);
    TapF5(form, form.True2on2Enabled ? row.team_taps : row.taps, /*clear_before_last=*/true);
  }
  if (!ran) form.ScriptRunning = false;
}

}  // namespace

const std::array<ReturnRow, 13>& ReturnTable() { return kReturnTable; }

void RestoreSwapOrder(Form1& form) { ReturnStep(form, ReturnWait::kNormal); }
void RestoreSwapOrderFast(Form1& form) { ReturnStep(form, ReturnWait::kFast); }
void ReturnTaps(Form1& form) { ReturnStep(form, ReturnWait::kNone); }

}  // namespace quillor::engine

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
    // order taps team wait fast
    {1234, 6, 6, 1250, 500},
    {1243, 7, 7, 1250, 500},
    {1324, 11, 11, 500, 0},
    {1432, 12, 12, 0, 0},
    {2143, 10, 10, 0, 0},
    {2314, 8, 5, 0, 0},
    {2431, 12, 8, 0, 0},
    {3124, 3, 3, 1500, 1000},
    {3214, 11, 11, 0, 0},
    {3421, 5, 5, 1500, 1000},
    {4132, 6, 6, 1500, 1000},
    {4213, 4, 4, 1500, 1000},
    {4321, 8, 8, 1000, 500},
}};

enum class ReturnWait { kNormal, kFast, kNone };

// Every row is tested against SavedSwapOrder as it reads at that moment:
// an action run inside a wait may change it and make a later row run too.
void ReturnStep(Form1& form, ReturnWait which) {
  bool ran = false;
  for (const ReturnRow& row : kReturnTable) {
    if (!ReadsAs(form.SavedSwapOrder, row.order)) continue;
    ran = true;
    SleepFor(form, which == ReturnWait::kNormal ? row.wait_ms : which == ReturnWait::kFast ? row.fast_wait_ms : kNoWait);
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

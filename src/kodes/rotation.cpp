#include "kodes/rotation.h"

#include "engine/f5_taps.h"
#include "engine/keys.h"
#include "engine/order_number.h"
#include "window/form1.h"

namespace quillor::kodes {

namespace {
// In ring order. The pre-rotation is the fewest taps to an order with
// player 1 on the left and, on the right, a player who held neither side
// in the saved order; the hand-over the fewest further taps to player 1 on
// the right with such a player on the left.
constexpr std::array<RotationRow, 13> kRotation = {{
    {.order = 1234, .pre_taps = 2, .settle_ms = 1500, .handover_taps = 5},
    {.order = 1243, .pre_taps = 1, .settle_ms = 1500, .handover_taps = 5},
    {.order = 1324, .pre_taps = 1, .settle_ms = 1500, .handover_taps = 1},
    {.order = 1432, .pre_taps = 10, .settle_ms = 500, .handover_taps = 4},
    {.order = 2143, .pre_taps = 11, .settle_ms = 500, .handover_taps = 5},
    {.order = 2314, .pre_taps = 11, .settle_ms = 500, .handover_taps = 7},
    {.order = 2431, .pre_taps = 9, .settle_ms = 500, .handover_taps = 5},
    {.order = 3124, .pre_taps = 6, .settle_ms = 1000, .handover_taps = 4},
    {.order = 3214, .pre_taps = 8, .settle_ms = 1000, .handover_taps = 7},
    {.order = 3421, .pre_taps = 4, .settle_ms = 1250, .handover_taps = 4},
    {.order = 4132, .pre_taps = 3, .settle_ms = 1500, .handover_taps = 4},
    {.order = 4213, .pre_taps = 4, .settle_ms = 1250, .handover_taps = 5},
    {.order = 4321, .pre_taps = 1, .settle_ms = 1500, .handover_taps = 4},
}};
}  // namespace

const std::array<RotationRow, 13>& RotationTable() { return kRotation; }

void PreRotation(Form1& form, std::optional<engine::Wait> settle_ms) {
  for (const RotationRow& row : kRotation) {
    if (!engine::ReadsAs(form.SavedSwapOrder, row.order)) continue;
    for (int i = 0; i < row.pre_taps; ++i) {
      engine::Sleep50(form);
      engine::SendKeyDown(form, platform::kVkF5);
      engine::Sleep50(form);
      engine::SendKeyUp(form, platform::kVkF5);
    }
    engine::SleepFor(form, settle_ms.value_or(row.settle_ms));
  }
}

void HandOver(Form1& form) {
  for (const RotationRow& row : kRotation) {
    if (!engine::ReadsAs(form.SavedSwapOrder, row.order)) continue;
    engine::TapF5(form, row.handover_taps, /*clear_before_last=*/false);
  }
}

}  // namespace quillor::kodes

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
    {1234, 2, 1500, 5},
    {1243, 1, 1500, 5},
    {1324, 1, 1500, 1},
    {1432, 10, 500, 4},
    {2143, 11, 500, 5},
    {2314, 11, 500, 7},
    {2431, 9, 500, 5},
    {3124, 6, 1000, 4},
    {3214, 8, 1000, 7},
    {3421, 4, 1250, 4},
    {4132, 3, 1500, 4},
    {4213, 4, 1250, 5},
    {4321, 1, 1500, 4},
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

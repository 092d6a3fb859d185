// The pre-rotation and hand-over tables shared by every kode script and
// the unlock scripts, keyed on the saved order.
#pragma once

#include <array>
#include <optional>

#include "engine/wait.h"

namespace quillor {
class Form1;
namespace kodes {

struct RotationRow {
  int order;               // saved order, as a number
  int pre_taps;            // F5 taps that bring player 1 to the left side
  engine::Wait settle_ms;  // the kode scripts' settle wait after them
  int handover_taps;       // F5 taps that bring player 1 to the right side
};
const std::array<RotationRow, 13>& RotationTable();

// Each table test reads SavedSwapOrder afresh, as a number, in ring order;
// every row that matches at its test runs, and an order outside the ring
// runs none.
// Pre-rotation: per tap 50 ms, F5 down, 50 ms, F5 up; then the settle wait,
// the row's or `settle_ms` when given.
void PreRotation(Form1& form, std::optional<engine::Wait> settle_ms = std::nullopt);
// Hand-over: per tap F5 down, 50 ms, F5 up, 50 ms.
void HandOver(Form1& form);

}  // namespace kodes
}  // namespace quillor

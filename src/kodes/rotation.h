// The pre-rotation and hand-over tables shared by every kode script and
// the unlock scripts, keyed on the saved order.
#pragma once

#include <array>

namespace quillor {
class Form1;
namespace kodes {

struct RotationRow {
  int order;          // saved order, as a number
  int pre_taps;       // F5 taps that bring player 1 to the left side
  int settle_ms;      // the kode scripts' settle wait after them
  int handover_taps;  // F5 taps that bring player 1 to the right side
};
const std::array<RotationRow, 13>& RotationTable();

}  // namespace kodes
}  // namespace quillor

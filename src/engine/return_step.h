// The return step that ends every kode script: F5 taps from the order the
// script's own taps left back to SavedSwapOrder.
#pragma once

#include <array>

#include "engine/wait.h"

namespace quillor {
class Form1;
namespace engine {

struct ReturnRow {
  int order;          // the saved order, as a number
  int taps;           // F5 taps with the team mode off
  int team_taps;      // F5 taps while the true 2 on 2 mode is on
  Wait wait_ms;       // return wait of RestoreSwapOrder (0: none)
  Wait fast_wait_ms;  // return wait of RestoreSwapOrderFast (0: none)
};
const std::array<ReturnRow, 13>& ReturnTable();

void RestoreSwapOrder(Form1& form);
void RestoreSwapOrderFast(Form1& form);
// The return taps without any return wait (the unlock scripts' own return).
void ReturnTaps(Form1& form);

}  // namespace engine
}  // namespace quillor

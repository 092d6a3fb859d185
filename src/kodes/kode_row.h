// One row of the Kombat Kode table: the button that runs it, the presses of
// each side and the return step that ends it.
#pragma once

#include <array>

#include "kodes/side_script.h"
#include "platform/virtual_key_codes.h"
#include "window/controls.h"

namespace quillor::kodes {

// Every kode's chords press and release '4', '3', '5' in this order.
inline constexpr std::array<int, 3> kKodeKeyOrder = {platform::kVk4, platform::kVk3, platform::kVk5};

// A side as constant data: presses of '4', '3', '5' and the end wait.
// All counts 0: the side is absent (no chord, no end wait).
struct KodeSide {
  std::array<int, 3> Presses{};
  engine::Wait EndWait = 50;

  SideScript ToSideScript() const { return {{Presses.begin(), Presses.end()}, EndWait}; }
};

enum class ReturnProc { kRestoreSwapOrder, kRestoreSwapOrderFast };

struct KodeRow {
  Ctl Normal;       // the picture shown at start; hovering it lights the button
  Ctl Highlighted;  // the picture that takes the Click
  KodeSide P1Side;  // typed while player 1 holds the left side
  KodeSide P2Side;  // typed while player 1 holds the right side
  ReturnProc ReturnStep = ReturnProc::kRestoreSwapOrder;
};

}  // namespace quillor::kodes

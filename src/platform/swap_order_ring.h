// The 13 swap orders the emulator's F5 key steps through, in ring order:
// one press moves one step on, "4321" wraps to "1234". The first digit is
// the player on the left side, the second the player on the right.
#pragma once

#include <array>
#include <string_view>

namespace quillor::platform {

inline constexpr std::array<std::string_view, 13> SwapOrderRing = {
    "1234", "1243", "1324", "1432", "2143", "2314", "2431", "3124", "3214", "3421", "4132", "4213", "4321"};

// Index in the ring of the order whose exact four digits `order` is, or -1.
constexpr int SwapOrderIndex(std::string_view order) {
  for (size_t i = 0; i < SwapOrderRing.size(); ++i) {
    if (SwapOrderRing[i] == order) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace quillor::platform

// The Windows virtual-key codes of the keys the program presses and
// watches; every host takes and answers these codes.
#pragma once

namespace quillor::platform {

inline constexpr int kVkF3 = 114;  // the emulator's machine reset
inline constexpr int kVkF5 = 116;  // the emulator's swap-controls key
// '1'..'6': player 1's buttons 1 to 6 as the emulator maps them.
inline constexpr int kVk1 = 49;
inline constexpr int kVk2 = 50;
inline constexpr int kVk3 = 51;
inline constexpr int kVk4 = 52;
inline constexpr int kVk5 = 53;
inline constexpr int kVk6 = 54;
// The keys the game link types.
inline constexpr int kTypedKeys[] = {kVkF5, kVk1, kVk2, kVk3, kVk4, kVk5, kVk6};

}  // namespace quillor::platform

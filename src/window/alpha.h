// The whole window's alpha.
#pragma once

#include <cstdint>

namespace quillor {
class Form1;
namespace window {

inline constexpr std::int32_t kAlphaApplied = 0;
inline constexpr std::int32_t kAlphaOutOfRange = 1;
inline constexpr std::int32_t kAlphaUnsupported = 2;

// Applies 0 (transparent) to 255 (opaque). The range is checked before any
// conversion, so an alpha outside it never reaches the window.
std::int32_t SetWindowAlpha(Form1& form, std::int16_t alpha);

}  // namespace window
}  // namespace quillor

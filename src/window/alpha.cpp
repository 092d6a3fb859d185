#include "window/alpha.h"

#include "window/form1.h"

namespace quillor::window {

std::int32_t SetWindowAlpha(Form1& form, std::int16_t alpha) {
  if (alpha < 0 || alpha > 255) return kAlphaOutOfRange;
  return form.ui.ApplyAlpha(static_cast<std::uint8_t>(alpha)) ? kAlphaApplied : kAlphaUnsupported;
}

}  // namespace quillor::window

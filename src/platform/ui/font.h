// A small built-in text font for labels and the text box.
#pragma once

#include <string_view>

#include "platform/ui/image.h"

namespace quillor::ui {

int TextHeight();
int TextWidth(std::string_view text);
// Draws text with its top-left corner at (x, y), clipped to `clip`
// (x0, y0 inclusive; x1, y1 exclusive). Returns the x after the text.
struct ClipRect {
  int x0, y0, x1, y1;
};
int PaintText(Image& out, int x, int y, std::string_view text, Color color, ClipRect clip);

}  // namespace quillor::ui

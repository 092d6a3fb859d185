// Draws the whole window into one frame: the form's picture, then the main
// page's labels and pictures, then any shown page with its own controls.
#include <algorithm>

#include "platform/ui/font.h"
#include "platform/ui/form.h"

namespace quillor::ui {
namespace {

void Fill(Image& out, int x, int y, int w, int h, Color color, ClipRect clip) {
  const int x0 = std::max({x, clip.x0, 0});
  const int y0 = std::max({y, clip.y0, 0});
  const int x1 = std::min({x + w, clip.x1, out.width});
  const int y1 = std::min({y + h, clip.y1, out.height});
  for (int py = y0; py < y1; ++py) {
    std::fill(out.pixels.begin() + py * out.width + x0, out.pixels.begin() + py * out.width + std::max(x0, x1),
              color);
  }
}

// A bitmap drawn from the box's top-left corner, clipped to the box.
void Blit(Image& out, const Image& bitmap, int x, int y, int w, int h, ClipRect clip) {
  const int x0 = std::max({x, clip.x0, 0});
  const int y0 = std::max({y, clip.y0, 0});
  const int x1 = std::min({x + std::min(w, bitmap.width), clip.x1, out.width});
  const int y1 = std::min({y + std::min(h, bitmap.height), clip.y1, out.height});
  for (int py = y0; py < y1; ++py) {
    if (x1 <= x0) break;
    const Color* src = bitmap.pixels.data() + static_cast<size_t>(py - y) * bitmap.width + (x0 - x);
    std::copy(src, src + (x1 - x0), out.pixels.begin() + py * out.width + x0);
  }
}

}  // namespace

void Form::DrawControl(ControlId id, Image& out) const {
  const Control& c = controls_[id];
  const Rect r = ScreenRect(id);
  const Rect parent = ScreenRect(id == kFormId ? kFormId : c.container);
  const ClipRect clip{parent.x, parent.y, parent.x + parent.w, parent.y + parent.h};
  switch (c.kind) {
    case ControlKind::kForm:
    case ControlKind::kPage:
    case ControlKind::kPicture:
      if (c.kind != ControlKind::kPicture) Fill(out, r.x, r.y, r.w, r.h, c.back_color, clip);
      if (c.picture) Blit(out, *c.picture, r.x, r.y, r.w, r.h, clip);
      break;
    case ControlKind::kLabel: {
      Fill(out, r.x, r.y, r.w, r.h, c.back_color, clip);
      const ClipRect inner{std::max(r.x, clip.x0), std::max(r.y, clip.y0), std::min(r.x + r.w, clip.x1),
                           std::min(r.y + r.h, clip.y1)};
      if (!c.caption.empty()) PaintText(out, r.x + 1, r.y + 1, c.caption, c.fore_color, inner);
      break;
    }
    case ControlKind::kTextBox: {
      Fill(out, r.x, r.y, r.w, r.h, c.back_color, clip);
      const ClipRect inner{std::max(r.x, clip.x0), std::max(r.y, clip.y0), std::min(r.x + r.w, clip.x1),
                           std::min(r.y + r.h, clip.y1)};
      const int text_y = r.y + (r.h - TextHeight()) / 2;
      // Keep the caret in view: scroll left when the text is wider than the box.
      const int caret_px = TextWidth(std::string_view(c.text).substr(0, c.caret));
      const int scroll = std::max(0, caret_px - (r.w - 4));
      PaintText(out, r.x + 2 - scroll, text_y, c.text, c.fore_color, inner);
      if (focus_ == id) Fill(out, r.x + 2 - scroll + caret_px, text_y, 1, TextHeight(), c.fore_color, inner);
      break;
    }
  }
}

const Image& Form::Render() {
  const Rect window = ScreenRect(kFormId);
  if (frame_.width != window.w || frame_.height != window.h) frame_ = Image(window.w, window.h);
  DrawControl(kFormId, frame_);
  auto draw_container = [&](ControlId container) {
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 1; i < controls_.size(); ++i) {
        const Control& c = controls_[i];
        if (c.container != container || !c.visible || c.kind == ControlKind::kPage) continue;
        if ((c.kind == ControlKind::kLabel) != (pass == 0)) continue;
        DrawControl(static_cast<ControlId>(i), frame_);
      }
    }
  };
  draw_container(kFormId);
  for (size_t i = 1; i < controls_.size(); ++i) {
    const Control& c = controls_[i];
    if (c.kind != ControlKind::kPage || !c.visible || c.container != kFormId) continue;
    DrawControl(static_cast<ControlId>(i), frame_);
    draw_container(static_cast<ControlId>(i));
  }
  dirty_ = false;
  return frame_;
}

}  // namespace quillor::ui

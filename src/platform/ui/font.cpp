#include "platform/ui/font.h"

#include <algorithm>

namespace quillor::ui {
namespace {

struct Glyph {
  int width;
  const char* coverage;  // hex bytes, row-major, width x kGlyphHeight
};

#include "platform/ui/font_data.inc"

int HexValue(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

// Characters outside printable ASCII (and every byte of a multi-byte
// character) draw as '?' once per character.
const Glyph& GlyphFor(unsigned char c) {
  if (c < 32 || c > 126) c = '?';
  return kGlyphs[c - 32];
}

template <typename Fn>
void ForEachChar(std::string_view text, Fn fn) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;
    fn(c);
  }
}

Color Blend(Color under, Color over, int coverage) {
  auto mix = [&](int a, int b) { return (a * (255 - coverage) + b * coverage + 127) / 255; };
  return Rgb(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)), mix(BlueOf(under), BlueOf(over)));
}

}  // namespace

int TextHeight() { return kGlyphHeight; }

int TextWidth(std::string_view text) {
  int w = 0;
  ForEachChar(text, [&](unsigned char c) { w += GlyphFor(c).width; });
  return w;
}

int PaintText(Image& out, int x, int y, std::string_view text, Color color, ClipRect clip) {
  clip.x0 = std::max(clip.x0, 0);
  clip.y0 = std::max(clip.y0, 0);
  clip.x1 = std::min(clip.x1, out.width);
  clip.y1 = std::min(clip.y1, out.height);
  ForEachChar(text, [&](unsigned char c) {
    const Glyph& g = GlyphFor(c);
    for (int gy = 0; gy < kGlyphHeight; ++gy) {
      const int py = y + gy;
      if (py < clip.y0 || py >= clip.y1) continue;
      for (int gx = 0; gx < g.width; ++gx) {
        const int px = x + gx;
        if (px < clip.x0 || px >= clip.x1) continue;
        const char* hex = g.coverage + 2 * (gy * g.width + gx);
        const int coverage = HexValue(hex[0]) * 16 + HexValue(hex[1]);
        if (coverage > 0) out.Set(px, py, Blend(out.At(px, py), color, coverage));
      }
    }
    x += g.width;
  });
  return x;
}

}  // namespace quillor::ui

// A 32-bit bitmap held in memory. Pixels are COLORREF values: red in the
// low byte, then green, then blue; the top byte is unused.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillor::ui {

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  // row-major, top row first

  Image() = default;
  Image(int w, int h, Color fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Color At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void Set(int x, int y, Color c) { pixels[static_cast<size_t>(y) * width + x] = c; }
  bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const Image&, const Image&) = default;
};

// Reads an uncompressed 24- or 32-bit BMP image; returns an empty image
// when the bytes are not one.
Image DecodeBmp(std::span<const std::uint8_t> bytes);

// Encodes a 32-bit BMP (top-down) and a PNG (for people to look at).
std::vector<std::uint8_t> EncodeBmp(const Image& image);
std::vector<std::uint8_t> EncodePng(const Image& image);
bool WritePng(const Image& image, const std::string& path);

}  // namespace quillor::ui

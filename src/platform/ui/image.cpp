#include "platform/ui/image.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace quillor::ui {
namespace {

std::uint32_t ReadLe(std::span<const std::uint8_t> b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutBe(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t Crc32(const std::uint8_t* data, size_t n) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
  PutBe(png, static_cast<std::uint32_t>(data.size()));
  size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutBe(png, Crc32(png.data() + start, png.size() - start));
}

}  // namespace

Image DecodeBmp(std::span<const std::uint8_t> b) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return {};
  const std::uint32_t offset = ReadLe(b, 10, 4);
  const std::uint32_t header = ReadLe(b, 14, 4);
  if (header < 40) return {};
  const auto width = static_cast<std::int32_t>(ReadLe(b, 18, 4));
  auto height = static_cast<std::int32_t>(ReadLe(b, 22, 4));
  const std::uint32_t bits = ReadLe(b, 28, 2);
  const std::uint32_t compression = ReadLe(b, 30, 4);
  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return {};
  if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3)) return {};
  const size_t bytes_per_pixel = bits / 8;
  const size_t stride = (static_cast<size_t>(width) * bytes_per_pixel + 3) & ~size_t{3};
  if (offset > b.size() || stride * static_cast<size_t>(height) > b.size() - offset) return {};
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    const size_t row = offset + stride * static_cast<size_t>(top_down ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const size_t p = row + static_cast<size_t>(x) * bytes_per_pixel;
      image.Set(x, y, Rgb(b[p + 2], b[p + 1], b[p]));
    }
  }
  return image;
}

std::vector<std::uint8_t> EncodeBmp(const Image& image) {
  std::vector<std::uint8_t> out;
  const std::uint32_t data_size = static_cast<std::uint32_t>(image.width * image.height * 4);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, 54 + data_size, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(image.width), 4);
  PutLe(out, static_cast<std::uint32_t>(-image.height), 4);
  PutLe(out, 1, 2);
  PutLe(out, 32, 2);
  PutLe(out, 0, 4);
  PutLe(out, data_size, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (Color c : image.pixels) {
    out.push_back(static_cast<std::uint8_t>(BlueOf(c)));
    out.push_back(static_cast<std::uint8_t>(GreenOf(c)));
    out.push_back(static_cast<std::uint8_t>(RedOf(c)));
    out.push_back(0xFF);
  }
  return out;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  // Uncompressed (stored) deflate blocks: simple, exact, and good enough
  // for looking at a frame.
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<size_t>(image.height) * (1 + static_cast<size_t>(image.width) * 3));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      Color c = image.At(x, y);
      raw.push_back(static_cast<std::uint8_t>(RedOf(c)));
      raw.push_back(static_cast<std::uint8_t>(GreenOf(c)));
      raw.push_back(static_cast<std::uint8_t>(BlueOf(c)));
    }
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    PutLe(z, static_cast<std::uint32_t>(n), 2);
    PutLe(z, static_cast<std::uint32_t>(~n & 0xFFFF), 2);
    z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
    pos += n;
  } while (pos < raw.size());
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  PutBe(z, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  PutBe(ihdr, static_cast<std::uint32_t>(image.width));
  PutBe(ihdr, static_cast<std::uint32_t>(image.height));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  PutChunk(png, "IHDR", ihdr);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePng(const Image& image, const std::string& path) {
  std::vector<std::uint8_t> png = EncodePng(image);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

}  // namespace quillor::ui

#include "platform/wav_image.h"

#include <cstring>

namespace quillor::platform {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
bool Tag(const std::uint8_t* p, const char (&tag)[5]) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int rate = 0;
  int block_align = 0;
  int bits = 0;
};

std::optional<Format> ReadFormat(std::span<const std::uint8_t> body) {
  if (body.size() < 16) return std::nullopt;
  Format f;
  f.tag = U16(&body[0]);
  f.channels = U16(&body[2]);
  f.rate = static_cast<int>(U32(&body[4]) & 0x7FFFFFFF);
  f.block_align = U16(&body[12]);
  f.bits = U16(&body[14]);
  // WAVE_FORMAT_EXTENSIBLE: the sub-format GUID starts with the format tag.
  if (f.tag == kFormatExtensible && body.size() >= 26) f.tag = U16(&body[24]);
  return f;
}

}  // namespace

std::optional<WavPcm> ParseWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !Tag(&bytes[0], "RIFF") || !Tag(&bytes[8], "WAVE")) return std::nullopt;
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool have_data = false;
  size_t pos = 12;
  // Chunks follow each other, each padded to an even length. The RIFF
  // size is not trusted: the image ends where the bytes end.
  while (pos + 8 <= bytes.size()) {
    const std::uint8_t* header = &bytes[pos];
    size_t size = U32(header + 4);
    size_t body = pos + 8;
    size_t available = bytes.size() - body;
    size_t taken = size < available ? size : available;
    if (Tag(header, "fmt ") && !format) {
      format = ReadFormat(bytes.subspan(body, taken));
    } else if (Tag(header, "data") && !have_data) {
      data = bytes.subspan(body, taken);
      have_data = true;
    }
    if (size >= available) break;
    pos = body + size + (size & 1);
  }
  if (!format || !have_data) return std::nullopt;
  const Format& f = *format;
  if (f.tag != kFormatPcm || (f.bits != 8 && f.bits != 16)) return std::nullopt;
  if (f.channels < 1 || f.channels > 8 || f.rate < 1000 || f.rate > 384000) return std::nullopt;
  size_t frame = static_cast<size_t>(f.channels) * static_cast<size_t>(f.bits / 8);
  if (f.block_align != 0 && static_cast<size_t>(f.block_align) != frame) return std::nullopt;
  WavPcm pcm;
  pcm.channels = f.channels;
  pcm.sample_rate = f.rate;
  pcm.bits_per_sample = f.bits;
  pcm.samples = data.first(data.size() - data.size() % frame);
  return pcm;
}

std::int64_t PlayingTimeMs(const WavPcm& pcm) {
  const std::int64_t frame = static_cast<std::int64_t>(pcm.channels) * (pcm.bits_per_sample / 8);
  if (frame <= 0 || pcm.sample_rate <= 0) return 0;
  const std::int64_t frames = static_cast<std::int64_t>(pcm.samples.size()) / frame;
  return (frames * 1000 + pcm.sample_rate - 1) / pcm.sample_rate;
}

}  // namespace quillor::platform

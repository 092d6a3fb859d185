// Builds WAV images for the tests, chunk by chunk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillor::testing {

struct WavLayout {
  int format_tag = 1;
  int channels = 2;
  int sample_rate = 48000;
  int bits = 16;
  int frames = 4800;
  bool fact = true;      // a fact chunk before the data
  bool info_list = true; // an empty LIST of type INFO after the data
  int fmt_size = 18;     // 16, or 18 with an extra-size field of 0
};

void AppendChunk(std::vector<std::uint8_t>& out, const std::string& tag, const std::vector<std::uint8_t>& body);
std::vector<std::uint8_t> FmtBody(const WavLayout& layout);
// A complete image in the order fmt, fact, data, LIST, with a sine tone.
std::vector<std::uint8_t> MakeWav(const WavLayout& layout);
// "RIFF" size "WAVE" and the given chunks.
std::vector<std::uint8_t> RiffOf(const std::vector<std::uint8_t>& chunks);

}  // namespace quillor::testing

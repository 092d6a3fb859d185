#include "support/wav_bytes.h"

#include <cmath>

namespace quillor::testing {
namespace {

void Put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

}  // namespace

void AppendChunk(std::vector<std::uint8_t>& out, const std::string& tag, const std::vector<std::uint8_t>& body) {
  out.insert(out.end(), tag.begin(), tag.end());
  Put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
}

std::vector<std::uint8_t> FmtBody(const WavLayout& l) {
  std::vector<std::uint8_t> fmt;
  int block = l.channels * l.bits / 8;
  Put16(fmt, l.format_tag);
  Put16(fmt, l.channels);
  Put32(fmt, static_cast<std::uint32_t>(l.sample_rate));
  Put32(fmt, static_cast<std::uint32_t>(l.sample_rate * block));
  Put16(fmt, block);
  Put16(fmt, l.bits);
  if (l.fmt_size == 18) Put16(fmt, 0);
  return fmt;
}

std::vector<std::uint8_t> RiffOf(const std::vector<std::uint8_t>& chunks) {
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
  Put32(out, static_cast<std::uint32_t>(chunks.size() + 4));
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

std::vector<std::uint8_t> MakeWav(const WavLayout& l) {
  std::vector<std::uint8_t> chunks;
  AppendChunk(chunks, "fmt ", FmtBody(l));
  if (l.fact) {
    std::vector<std::uint8_t> fact;
    Put32(fact, static_cast<std::uint32_t>(l.frames));
    AppendChunk(chunks, "fact", fact);
  }
  std::vector<std::uint8_t> data;
  for (int i = 0; i < l.frames; ++i) {
    double s = std::sin(i * 2 * 3.14159265 * 440.0 / l.sample_rate);
    for (int c = 0; c < l.channels; ++c) {
      if (l.bits == 8) {
        data.push_back(static_cast<std::uint8_t>(128 + 60 * s));
      } else {
        Put16(data, static_cast<int>(8000 * s));
      }
    }
  }
  AppendChunk(chunks, "data", data);
  if (l.info_list) AppendChunk(chunks, "LIST", {'I', 'N', 'F', 'O'});
  return RiffOf(chunks);
}

}  // namespace quillor::testing

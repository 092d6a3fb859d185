// Reads the PCM samples out of a RIFF WAVE image held in memory: the one
// reader of every host, the simulated one included.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quillor::platform {

struct WavPcm {
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
  // Whole sample frames of the data chunk; a chunk cut short is cut
  // further down to its last whole frame.
  std::span<const std::uint8_t> samples;
};

// The PCM data of a WAVE image, or nothing when the bytes are not a
// playable one (not RIFF/WAVE, no fmt or data chunk, not 8/16-bit PCM).
std::optional<WavPcm> ParseWav(std::span<const std::uint8_t> bytes);
// How long the samples play, in milliseconds, rounded up.
std::int64_t PlayingTimeMs(const WavPcm& pcm);

}  // namespace quillor::platform

#include "platform/win32/win32_sound.h"

#include <windows.h>
#include <mmsystem.h>

#include <optional>
#include <utility>

#include "platform/x11/wav_image.h"

namespace quillor::platform::win32 {
namespace {

// Past the computed end: the device's own latency and start-up.
constexpr Millis kEndMarginMs = 250;

}  // namespace

Win32Sound::~Win32Sound() {
  if (playing_) PlaySoundA(nullptr, nullptr, 0);
}

bool Win32Sound::Playing() {
  if (!playing_) return false;
  if (now_() < ends_) return true;
  playing_.reset();
  return false;
}

bool Win32Sound::Play(std::shared_ptr<const std::vector<std::uint8_t>> wav) {
  if (!wav) return false;
  std::optional<x11::WavPcm> pcm = x11::ParseWav(*wav);
  if (!pcm || pcm->samples.empty() || pcm->sample_rate <= 0 || pcm->channels <= 0) return false;
  if (Playing() || waveOutGetNumDevs() == 0) return false;
  const auto frame_bytes = static_cast<Millis>(pcm->channels) * (pcm->bits_per_sample / 8);
  if (frame_bytes <= 0) return false;
  const Millis frames = static_cast<Millis>(pcm->samples.size()) / frame_bytes;
  const Millis length_ms = frames * 1000 / pcm->sample_rate;
  // SND_NOSTOP: a sound already playing (ours or not) is not cut off.
  if (!PlaySoundA(reinterpret_cast<LPCSTR>(wav->data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP)) {
    return false;
  }
  playing_ = std::move(wav);
  ends_ = now_() + length_ms + kEndMarginMs;
  return true;
}

}  // namespace quillor::platform::win32

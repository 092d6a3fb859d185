#include "platform/win32/win32_sound.h"

#include <windows.h>
#include <mmsystem.h>

#include <optional>
#include <utility>

#include "platform/wav_image.h"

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
  std::optional<WavPcm> pcm = ParseWav(*wav);
  if (!pcm || pcm->samples.empty()) return false;
  if (Playing() || waveOutGetNumDevs() == 0) return false;
  // SND_NOSTOP: a sound already playing (ours or not) is not cut off.
  if (!PlaySoundA(reinterpret_cast<LPCSTR>(wav->data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP)) {
    return false;
  }
  playing_ = std::move(wav);
  ends_ = now_() + PlayingTimeMs(*pcm) + kEndMarginMs;
  return true;
}

}  // namespace quillor::platform::win32

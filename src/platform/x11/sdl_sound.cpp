#include "platform/x11/sdl_sound.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/wav_image.h"

namespace quillor::platform::x11 {
namespace {

constexpr int kDeviceRate = 48000;
constexpr int kDeviceChannels = 2;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16LSB;
// How long the device plays on after its queue ran dry: its own buffer.
constexpr std::chrono::milliseconds kTail{200};
// Far beyond any sound of ours; keeps sizes within SDL's int arguments.
constexpr size_t kMaxBytes = size_t{1} << 28;

// Converts PCM of another layout to the device's; empty on failure.
std::vector<std::uint8_t> Convert(const WavPcm& pcm) {
  SDL_AudioFormat from = pcm.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  SDL_AudioStream* stream = SDL_NewAudioStream(from, static_cast<Uint8>(pcm.channels), pcm.sample_rate,
                                               kDeviceFormat, kDeviceChannels, kDeviceRate);
  std::vector<std::uint8_t> out;
  if (stream == nullptr) return out;
  if (SDL_AudioStreamPut(stream, pcm.samples.data(), static_cast<int>(pcm.samples.size())) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    out.resize(got > 0 ? static_cast<size_t>(got) : 0);
  }
  SDL_FreeAudioStream(stream);
  return out;
}

}  // namespace

SdlSound::~SdlSound() {
  JoinCloser();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::JoinCloser() {
  if (closer_.joinable()) closer_.join();
}

bool SdlSound::EnsureDevice() {
  if (device_ != 0) return true;
  if (no_device_) return false;
  JoinCloser();
  // Opened for each sound and closed after it: an open device wakes its
  // thread all the time. SDL's audio stays started once it worked.
  if (!subsystem_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      no_device_ = true;
      return false;
    }
    subsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kDeviceRate;
  want.format = kDeviceFormat;
  want.channels = kDeviceChannels;
  want.samples = 2048;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    no_device_ = true;
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSound::Close() {
  if (device_ == 0) return;
  // Closing waits for the device's thread to end, which may take a buffer's
  // time; a script's key must not wait for it.
  JoinCloser();
  closer_ = std::thread([device = device_] { SDL_CloseAudioDevice(device); });
  device_ = 0;
  playing_.reset();
  drained_at_.reset();
}

bool SdlSound::Playing() {
  if (device_ == 0) return false;
  if (SDL_GetQueuedAudioSize(device_) > 0) return true;
  playing_.reset();
  return false;
}

void SdlSound::CloseWhenDone() {
  if (device_ == 0) return;
  if (Playing()) {
    drained_at_.reset();
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (!drained_at_) drained_at_ = now;
  // The last samples taken from the queue are still in the device.
  if (now - *drained_at_ >= kTail) Close();
}

bool SdlSound::Play(std::shared_ptr<const std::vector<std::uint8_t>> wav) {
  if (!wav) return false;
  std::optional<WavPcm> pcm = ParseWav(*wav);
  if (!pcm || pcm->samples.empty() || pcm->samples.size() > kMaxBytes) return false;
  if (!EnsureDevice() || Playing()) return false;
  int queued;
  if (pcm->sample_rate == kDeviceRate && pcm->channels == kDeviceChannels && pcm->bits_per_sample == 16) {
    queued = SDL_QueueAudio(device_, pcm->samples.data(), static_cast<Uint32>(pcm->samples.size()));
  } else {
    std::vector<std::uint8_t> converted = Convert(*pcm);
    if (converted.empty()) return false;
    queued = SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(converted.size()));
  }
  if (queued != 0) return false;
  drained_at_.reset();
  playing_ = std::move(wav);
  return true;
}

}  // namespace quillor::platform::x11

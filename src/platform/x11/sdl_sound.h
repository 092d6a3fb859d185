// Plays WAV images on one SDL audio device, one sound at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quillor::platform::x11 {

class SdlSound {
 public:
  SdlSound() = default;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;
  ~SdlSound();

  // Queues the sound and returns at once. False (nothing played) for bytes
  // that are no playable WAV, while our previous sound still plays, or
  // when there is no audio device.
  bool Play(std::shared_ptr<const std::vector<std::uint8_t>> wav);
  // True while queued samples of ours are left to play.
  bool Playing();

 private:
  bool EnsureDevice();

  std::uint32_t device_ = 0;
  bool tried_ = false;     // the device is opened once; a failure is final
  bool subsystem_ = false; // we started SDL's audio subsystem
  std::shared_ptr<const std::vector<std::uint8_t>> playing_;
};

}  // namespace quillor::platform::x11

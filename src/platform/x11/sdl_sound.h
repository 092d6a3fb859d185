// Plays WAV images on an SDL audio device, one sound at a time; the
// device is open only while a sound plays.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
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
  // Closes the device a moment after the sound ended, on a thread of its
  // own; called from the event loop's waits.
  void CloseWhenDone();
  bool device_open() const { return device_ != 0; }

 private:
  bool EnsureDevice();
  void Close();
  void JoinCloser();

  std::uint32_t device_ = 0;
  bool no_device_ = false;  // opening failed once; it is not tried again
  bool subsystem_ = false;  // we started SDL's audio subsystem
  std::optional<std::chrono::steady_clock::time_point> drained_at_;
  std::thread closer_;  // closing the last device
  std::shared_ptr<const std::vector<std::uint8_t>> playing_;
};

}  // namespace quillor::platform::x11

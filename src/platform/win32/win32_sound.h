// Plays WAV images from memory with PlaySound, one sound at a time. Wine's
// PlaySound claims success without a device and never reports itself busy,
// so "still playing" is kept here from the sound's length.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/host.h"

namespace quillor::platform::win32 {

class Win32Sound {
 public:
  // `now`: the host's clock.
  explicit Win32Sound(std::function<Millis()> now) : now_(std::move(now)) {}
  // Stops our sound before its bytes go.
  ~Win32Sound();
  Win32Sound(const Win32Sound&) = delete;
  Win32Sound& operator=(const Win32Sound&) = delete;

  // Starts the sound and returns at once. False (nothing played) for bytes
  // that are no playable WAV, while our previous sound still plays, or
  // when there is no output device.
  bool Play(std::shared_ptr<const std::vector<std::uint8_t>> wav);
  bool Playing();

 private:
  std::function<Millis()> now_;
  std::shared_ptr<const std::vector<std::uint8_t>> playing_;
  Millis ends_ = 0;
};

}  // namespace quillor::platform::win32

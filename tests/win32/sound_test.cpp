// Sounds on the Win32 host with no output device (wine's sound drivers
// are off in the test prefix): every request is a silent no-op.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include "platform/win32/win32_host.h"
#include "support/wav_bytes.h"

namespace quillor::testing {
namespace {

TEST(Win32Sound, WithoutADeviceARequestIsASilentNoOp) {
  ASSERT_EQ(waveOutGetNumDevs(), 0u) << "the test prefix should have no sound device";
  platform::Win32Host host;
  auto wav = std::make_shared<const std::vector<std::uint8_t>>(MakeWav(WavLayout{}));
  EXPECT_FALSE(host.PlaySoundMemory(wav));
  EXPECT_FALSE(host.sound_playing());
  EXPECT_FALSE(host.PlaySoundMemory(std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3})));
  EXPECT_FALSE(host.PlaySoundMemory(nullptr));
}

}  // namespace
}  // namespace quillor::testing

// Sounds through SDL's dummy audio device: one at a time, dropped while
// ours plays, silence without a device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/x11/linux_host.h"
#include "support/wav_bytes.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

Bytes Wav(const WavLayout& layout) { return std::make_shared<const std::vector<std::uint8_t>>(MakeWav(layout)); }

class SoundTest : public ::testing::Test {
 protected:
  void UseAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SoundTest, ASoundRequestedWhileOursPlaysIsDropped) {
  UseAudioDriver("dummy");
  platform::LinuxHost host;
  Bytes start = Wav({1, 2, 48000, 16, 48000, true, true, 18});  // 1 s
  Bytes close = Wav({1, 2, 48000, 16, 4800, true, true, 18});
  ASSERT_TRUE(host.PlaySoundMemory(start));
  EXPECT_TRUE(host.sound_playing());
  EXPECT_FALSE(host.PlaySoundMemory(close));
  EXPECT_FALSE(host.PlaySoundMemory(start));
  // The host holds the bytes while they play and lets go afterwards.
  EXPECT_GT(start.use_count(), 1);
  ASSERT_TRUE(Eventually([&] { return !host.sound_playing(); }, 5000));
  EXPECT_EQ(start.use_count(), 1);
  EXPECT_TRUE(host.PlaySoundMemory(close));
}

TEST_F(SoundTest, OtherPcmLayoutsAreConvertedAndPlayed) {
  UseAudioDriver("dummy");
  platform::LinuxHost host;
  const WavLayout layouts[] = {{1, 1, 22050, 8, 2205, false, false, 16}, {1, 2, 44100, 16, 4410, true, false, 16}};
  for (const WavLayout& layout : layouts) {
    ASSERT_TRUE(Eventually([&] { return !host.sound_playing(); }, 5000));
    EXPECT_TRUE(host.PlaySoundMemory(Wav(layout))) << layout.sample_rate;
  }
}

TEST_F(SoundTest, BytesThatAreNoSoundPlayNothing) {
  UseAudioDriver("dummy");
  platform::LinuxHost host;
  EXPECT_FALSE(host.PlaySoundMemory(nullptr));
  EXPECT_FALSE(host.PlaySoundMemory(std::make_shared<const std::vector<std::uint8_t>>()));
  EXPECT_FALSE(host.PlaySoundMemory(std::make_shared<const std::vector<std::uint8_t>>(100, 0xAB)));
  EXPECT_FALSE(host.PlaySoundMemory(Wav({1, 2, 48000, 16, 0, true, true, 18})));
  EXPECT_FALSE(host.sound_playing());
}

TEST_F(SoundTest, WithoutADeviceThereIsSilenceAndNoError) {
  UseAudioDriver("no-such-driver");
  platform::LinuxHost host;
  EXPECT_FALSE(host.PlaySoundMemory(Wav({})));
  EXPECT_FALSE(host.PlaySoundMemory(Wav({})));
  EXPECT_FALSE(host.sound_playing());
}

}  // namespace
}  // namespace quillor::testing

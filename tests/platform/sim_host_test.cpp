// The simulated host judges what reached the game, so it is tested too.
#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/sim_host.h"
#include "platform/virtual_key_codes.h"
#include "support/wav_bytes.h"

namespace quillor::sim {
namespace {

using platform::kVk3;
using platform::kVk4;
using platform::kVk5;
using platform::kVkF3;
using platform::kVkF5;

// A tone of 48 kHz stereo 16-bit PCM with `data_bytes` of samples.
std::shared_ptr<const std::vector<std::uint8_t>> Wav(std::uint32_t data_bytes) {
  testing::WavLayout layout;
  layout.frames = static_cast<int>(data_bytes / 4);
  return std::make_shared<const std::vector<std::uint8_t>>(testing::MakeWav(layout));
}

TEST(SimHostTest, TheEmulatorStepsTheRingAndCreditsButtonsToPlayerOnesSide) {
  SimHost host;
  host.OpenGame(0);
  host.WaitForInput(0);
  host.BringWindowToTop(host.FindWindowA("Ultimate Mortal Kombat 3 (rev 1.2)"));
  host.KeybdEvent(kVk4, false);  // '4' on the left (order 1234)
  host.KeybdEvent(kVk4, true);
  for (int i = 0; i < 7; ++i) {  // 1234 -> 3124: player 1 on the right
    host.KeybdEvent(kVkF5, false);
    host.KeybdEvent(kVkF5, true);
  }
  host.KeybdEvent(kVk3, false);
  host.KeybdEvent(kVk5, false);
  host.KeybdEvent(kVk3, true);
  host.KeybdEvent(kVk5, true);
  for (int i = 0; i < 2; ++i) {  // 3124 -> 3421: player 1 holds no side
    host.KeybdEvent(kVkF5, false);
    host.KeybdEvent(kVkF5, true);
  }
  host.KeybdEvent(kVk4, false);
  host.KeybdEvent(kVk4, true);
  EXPECT_EQ(host.emulator().order(), "3421");
  EXPECT_EQ(host.emulator().KodeDigits(Side::kLeft), (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(host.emulator().KodeDigits(Side::kRight), (std::array<int, 3>{0, 1, 1}));
  EXPECT_EQ(host.emulator().Presses(Side::kNobody, 4), 1);
  ASSERT_EQ(host.emulator().chords().size(), 3u);
  EXPECT_EQ(host.emulator().chords()[1].buttons, (std::vector<int>{3, 5}));
}

TEST(SimHostTest, F3AndANewRunOfTheGamePutTheOrderBackToTheFirst) {
  SimHost host;
  host.OpenGame(0);
  host.WaitForInput(0);
  host.KeybdEvent(kVkF5, false);
  host.KeybdEvent(kVkF5, true);
  EXPECT_EQ(host.emulator().order(), "1243");
  host.KeybdEvent(kVkF3, false);
  host.KeybdEvent(kVkF3, true);
  EXPECT_EQ(host.emulator().order(), "1234");
  host.emulator().set_order("2431");
  host.CloseGame(10);
  host.OpenGame(20);
  host.WaitForInput(20);
  EXPECT_EQ(host.emulator().order(), "1234");
}

TEST(SimHostTest, KeysGoToTheFocusedWindowOnly) {
  SimHost host;
  host.OpenGame(0);
  host.FocusDecoy(10);
  host.WaitForInput(10);
  host.KeybdEvent(kVkF5, false);
  host.KeybdEvent(kVkF5, true);
  EXPECT_EQ(host.emulator().order(), "1234");
  EXPECT_EQ(host.key_log().back().window, SimHost::kDecoyWindow);
}

TEST(SimHostTest, KeyStateReportsAPressThatEndedBetweenTwoAsks) {
  SimHost host;
  host.UserTap(10, kVkF5, 5);
  host.WaitForInput(20);
  EXPECT_NE(host.GetAsyncKeyState(kVkF5), 0);
  EXPECT_EQ(host.GetAsyncKeyState(kVkF5), 0);
  host.UserKeyDown(30, kVkF3);
  host.WaitForInput(40);
  EXPECT_LT(host.GetAsyncKeyState(kVkF3), 0);  // down now: the top bit
  EXPECT_LT(host.GetAsyncKeyState(kVkF3), 0);
}

TEST(SimHostTest, ASoundRequestedWhileOursPlaysIsDropped) {
  SimHost host;
  EXPECT_TRUE(host.PlaySoundMemory(Wav(192000)));  // one second
  host.WaitForInput(999);
  EXPECT_FALSE(host.PlaySoundMemory(Wav(4)));
  host.WaitForInput(1000);
  EXPECT_TRUE(host.PlaySoundMemory(Wav(4)));
  host.set_sound_device(false);
  host.WaitForInput(2000);
  EXPECT_FALSE(host.PlaySoundMemory(Wav(4)));
  EXPECT_FALSE(host.PlaySoundMemory(nullptr));
  ASSERT_EQ(host.sounds().size(), 5u);
  EXPECT_EQ(host.sounds()[0].until, 1000);
}

TEST(SimHostTest, ScreenPixelsChangeAtTheirTimesAndOffScreenIsInvalid) {
  SimHost host;
  host.SetPixel(100, 184, 165, 11614529);
  EXPECT_NE(host.GetPixel(184, 165), 11614529u);
  host.WaitForInput(100);
  EXPECT_EQ(host.GetPixel(184, 165), 11614529u);
  EXPECT_EQ(host.GetPixel(-1, 0), platform::kInvalidColor);
  EXPECT_EQ(host.GetPixel(SimHost::kScreenWidth, 0), platform::kInvalidColor);
}

TEST(SimHostTest, TheClockJumpsToTheNextDeadlineOrInput) {
  SimHost host;
  host.MouseMove(250, 1, 1);
  host.WaitForInput(1000);
  EXPECT_EQ(host.Now(), 250);
  platform::InputEvent e;
  EXPECT_TRUE(host.PollInput(e));
  EXPECT_FALSE(host.PollInput(e));
  host.WaitForInput(1000);
  EXPECT_EQ(host.Now(), 1000);
}

}  // namespace
}  // namespace quillor::sim

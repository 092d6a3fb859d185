// The quillor program under X with a fake game window: a person hovers the
// Dark Kombat button and clicks it; the game receives the kode's presses on
// both sides and F5 back to where it started.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/sim/sim_emulator.h"
#include "platform/virtual_key_codes.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using sim::Side;

// Virtual key of a keysym the fake game reported (F5 and '1'..'6').
int VirtualKey(std::uint32_t keysym) {
  if (keysym == XK_F5) return platform::kVkF5;
  if (keysym >= XK_1 && keysym <= XK_6) return static_cast<int>(keysym);
  return 0;
}

TEST(KodeProgram, AClickTypesTheKodeIntoTheGameOnBothSides) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  ProgramBesideGame run;
  ASSERT_TRUE(run.ready());
  run.Click(ctl::cmdDarkKombat1);

  // 13 F5 taps, 22 presses on the left and 8 on the right: about 5.3 s.
  const std::vector<std::uint32_t> keys = run.game.KeyPresses(43, 20000);
  sim::SimEmulator replay;
  for (std::uint32_t keysym : keys) {
    replay.Receive(0, VirtualKey(keysym), false);
    replay.Receive(0, VirtualKey(keysym), true);
  }
  EXPECT_EQ(keys.size(), 43u);
  EXPECT_EQ(replay.KodeDigits(Side::kLeft), (std::array<int, 3>{6, 8, 8}));
  EXPECT_EQ(replay.KodeDigits(Side::kRight), (std::array<int, 3>{4, 2, 2}));
  EXPECT_EQ(replay.f5_presses(), 13);
  EXPECT_EQ(replay.order(), "1234");

  EXPECT_EQ(run.program.Stop(), 0);
  run.probe.WaitForInput(run.probe.Now() + 150);  // the probe reads the key events in its waits
  for (int vk : {platform::kVkF5, platform::kVk3, platform::kVk4, platform::kVk5}) {
    EXPECT_EQ(run.probe.GetAsyncKeyState(vk) & 0x8000, 0) << vk;
  }
}

}  // namespace
}  // namespace quillor::testing

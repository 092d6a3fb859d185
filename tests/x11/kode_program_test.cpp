// The quillor program under X with a fake game window: a person hovers the
// Dark Kombat button and clicks it; the game receives the kode's presses on
// both sides and F5 back to where it started.
#include <gtest/gtest.h>

#include "platform/virtual_key_codes.h"
#include "x11/dark_kombat_keys.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

TEST(KodeProgram, AClickTypesTheKodeIntoTheGameOnBothSides) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  ProgramBesideGame run;
  ASSERT_TRUE(run.ready());
  run.Click(ctl::cmdDarkKombat1);
  ExpectDarkKombat(run.game.KeyPresses(kDarkKombatPresses, 20000));

  EXPECT_EQ(run.program.Stop(), 0);
  run.probe.WaitForInput(run.probe.Now() + 150);  // the probe reads the key events in its waits
  for (int vk : {platform::kVkF5, platform::kVk3, platform::kVk4, platform::kVk5}) {
    EXPECT_EQ(run.probe.GetAsyncKeyState(vk) & 0x8000, 0) << vk;
  }
}

}  // namespace
}  // namespace quillor::testing

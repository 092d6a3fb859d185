// quillor.exe under wine beside the fake game while a person taps F5 at
// the X level: its order display follows every press the game received.
// (The long run: bench/win32/drift.)
#include <gtest/gtest.h>

#include <windows.h>

#include "win32/support/fake_game.h"
#include "win32/support/needs.h"
#include "win32/support/program_session.h"
#include "win32/support/shown_order.h"

namespace quillor::testing {
namespace {

TEST(OrderDisplay, ThreeRoundsOfUserTapsBringItBackToWhereItWas) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  QUILLOR_SKIP_WITHOUT_XDOTOOL();
  FakeGame game;
  ProgramSession program;
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(program.started()) << "needs quillor.exe and xdotool on wine's X display";
  ASSERT_TRUE(FocusGame(game));
  Sleep(300);
  const std::vector<std::uint32_t> before = ProgramOnScreen();
  ASSERT_FALSE(before.empty());

  ASSERT_TRUE(TapF5(39));  // three times round the ring of 13 orders
  ASSERT_EQ(F5Presses(game.Keys(78, 10000)), 39);
  Sleep(500);
  EXPECT_TRUE(ProgramOnScreen() == before) << "the display no longer shows the game's order";

  // One more tap shows another order.
  ASSERT_TRUE(TapF5(1));
  ASSERT_EQ(F5Presses(game.Keys(80, 5000)), 40);
  Sleep(500);
  EXPECT_FALSE(ProgramOnScreen() == before);
  EXPECT_EQ(program.Close(), 0);
}

}  // namespace
}  // namespace quillor::testing

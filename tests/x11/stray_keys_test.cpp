// At start the program lets go of the keys it types (F5, '1' to '6') that
// the XTest device still holds, as an earlier run killed mid-script leaves
// them; other keys stay as they are.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/x11/linux_host.h"
#include "x11/keyboard_state.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

struct StrayCase {
  std::uint32_t keysym;
  bool repeat_before;  // the key's auto-repeat while it is held
  bool released;
  bool repeat_after;
};

TEST(StrayKeys, TheProgramsStartLetsGoOfTheKeysItTypes) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  const StrayCase cases[] = {
      // A dead run left F5 down; its repeat was on.
      {XK_F5, true, true, true},
      // A dead run left '6' down with its repeat off, as it holds keys.
      {XK_6, false, true, true},
      {XK_3, true, true, true},
      // F3 is watched, never typed; 'a' and Shift are not ours.
      {XK_F3, true, false, true},
      {XK_a, false, false, false},
      {XK_Shift_L, true, false, true},
  };
  XSession session;
  ASSERT_NE(session.display(), nullptr);
  _XDisplay* display = session.display();
  ReleaseKeysLeftDown(display);
  KeyRepeatsKept kept(display);
  for (const StrayCase& c : cases) {
    SetKeyRepeat(display, c.keysym, c.repeat_before);
    session.Key(c.keysym, true);
  }

  platform::LinuxHost probe;
  Program program;
  ASSERT_NE(ProgramWindow(probe), 0u);
  for (const StrayCase& c : cases) {
    const unsigned code = KeycodeOf(display, c.keysym);
    EXPECT_EQ(KeysDown(display).test(code), !c.released) << c.keysym;
    EXPECT_EQ(KeyRepeats(display).test(code), c.repeat_after) << c.keysym;
  }
  EXPECT_EQ(program.Stop(), 0);
}

}  // namespace
}  // namespace quillor::testing

// Each test's session starts as from no program run before: here, with
// the keys the program types repeating, whatever an earlier run left.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "x11/keyboard_state.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

TEST(XSession, StartsWithTheTypedKeysRepeating) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  XSession earlier;
  ASSERT_NE(earlier.display(), nullptr);
  KeyRepeatsKept kept(earlier.display());
  const std::uint32_t typed[] = {XK_F5, XK_1, XK_2, XK_3, XK_4, XK_5, XK_6};
  for (std::uint32_t keysym : typed) SetKeyRepeat(earlier.display(), keysym, false);

  XSession session;
  const KeySet repeats = KeyRepeats(session.display());
  for (std::uint32_t keysym : typed) EXPECT_TRUE(repeats.test(KeycodeOf(session.display(), keysym))) << keysym;
}

}  // namespace
}  // namespace quillor::testing

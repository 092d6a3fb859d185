// At start the program lets go of the keys an earlier run left held down
// (its key watcher's record on the server lists them, and that watcher is
// gone) and gives each its own auto-repeat back. A key a live run, the
// user or another program holds stays as it is.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/x11/held_keys_record.h"
#include "platform/x11/linux_host.h"
#include "platform/x11/stray_keys.h"
#include "x11/key_holder.h"
#include "x11/keyboard_state.h"
#include "x11/keyboard_test.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using platform::x11::ReadHeldKeysRecords;
using platform::x11::ReleaseStrayKeys;

constexpr int kVkF5 = 116;
constexpr int kVk6 = 54;

enum class NextStart { kReleaseCall, kProgram };

void PrintTo(NextStart start, std::ostream* out) { *out << (start == NextStart::kProgram ? "Program" : "ReleaseCall"); }

class StrayKeysTest : public KeyboardTest<::testing::TestWithParam<NextStart>> {
 protected:
  // A run holds the keys through its game link; its watcher's record on
  // the server lists them.
  bool RunHolds(KeyHolder& run, std::initializer_list<std::uint32_t> keysyms) {
    return run.ready() && Eventually([&] {
             const KeySet live = ReadHeldKeysRecords(display(), false).live;
             for (std::uint32_t keysym : keysyms) {
               if (!live.test(Code(keysym))) return false;
             }
             return true;
           });
  }
  // Starts as a second run would.
  void Start() {
    if (GetParam() == NextStart::kReleaseCall) {
      ReleaseStrayKeys();
      return;
    }
    platform::LinuxHost probe;
    Program program;
    ASSERT_NE(ProgramWindow(probe), 0u);
    EXPECT_EQ(program.Stop(), 0);
  }
};

// Keys another program holds through XTest, as the dead run did.
TEST_P(StrayKeysTest, OtherProgramsKeysStayAsTheyAre) {
  const std::uint32_t held[] = {XK_F5, XK_6, XK_3, XK_F3, XK_a, XK_Shift_L};
  SetKeyRepeat(display(), XK_6, false);
  SetKeyRepeat(display(), XK_a, false);
  const KeySet repeats = KeyRepeats(display());
  for (std::uint32_t keysym : held) session_.Key(keysym, true);
  Start();
  for (std::uint32_t keysym : held) EXPECT_TRUE(Down(keysym)) << keysym;
  EXPECT_EQ(KeyRepeats(display()), repeats);
}

// A second run starts while the first holds the unlock's '6'.
TEST_P(StrayKeysTest, ALiveRunsHeldKeyStaysDown) {
  KeyHolder first({{kVk6, false, true}});
  ASSERT_TRUE(RunHolds(first, {XK_6}));
  Start();
  EXPECT_TRUE(Down(XK_6));
  EXPECT_FALSE(Repeats(XK_6));
  EXPECT_TRUE(ReadHeldKeysRecords(display(), false).live.test(Code(XK_6)));
}

// A run and its watcher killed while it holds F5 and '6'; the user had
// '6' not repeat. Another program holds '3'.
TEST_P(StrayKeysTest, ADeadRunsKeysAreLetGoOfWithTheirOwnRepeat) {
  SetKeyRepeat(display(), XK_6, false);
  session_.Key(XK_3, true);
  KeyHolder dead({{kVkF5, false, false}, {kVk6, false, true}});
  ASSERT_TRUE(RunHolds(dead, {XK_F5, XK_6}));
  kill(dead.watcher(), SIGKILL);
  ASSERT_TRUE(Eventually([&] { return !ProcessRuns(dead.watcher()); }));
  ASSERT_TRUE(dead.Kill());
  ASSERT_TRUE(Down(XK_F5) && Down(XK_6));
  EXPECT_EQ(ReadHeldKeysRecords(display(), false).dead.size(), 1u);

  Start();
  EXPECT_FALSE(Down(XK_F5));
  EXPECT_FALSE(Down(XK_6));
  EXPECT_TRUE(Down(XK_3));
  EXPECT_TRUE(Repeats(XK_F5));
  EXPECT_FALSE(Repeats(XK_6));
  EXPECT_TRUE(ReadHeldKeysRecords(display(), false).dead.empty());
}

INSTANTIATE_TEST_SUITE_P(Starts, StrayKeysTest, ::testing::Values(NextStart::kReleaseCall, NextStart::kProgram),
                         [](const ::testing::TestParamInfo<NextStart>& info) {
                           return info.param == NextStart::kProgram ? "Program" : "ReleaseCall";
                         });

}  // namespace
}  // namespace quillor::testing

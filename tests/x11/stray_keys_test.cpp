// At start the program lets go of the keys an earlier run left held down
// (its key watcher's record on the server lists them, and that watcher is
// gone) and gives each its own auto-repeat back. A key a live run, the
// user or another program holds stays as it is. A property under a
// record's name that no watcher wrote is removed, and nothing else done.
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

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

// A root property named as a held-keys record, without an owner, that is
// not what a watcher writes: another program's, or a damaged one. Its
// items name '6' (kSix stands for its keycode, other bits beside it),
// which another program holds through XTest.
constexpr long kSix = 0x10000;
constexpr long kRepeatBit = 0x100;

struct ForeignRecord {
  const char* name;
  Atom type;
  int format;
  std::vector<long> items;
};

void PrintTo(const ForeignRecord& c, std::ostream* out) { *out << c.name; }

std::vector<long> EveryKeycodeThenMore() {
  std::vector<long> items;
  for (long code = 8; code <= 255; ++code) items.push_back(code);
  for (long code = 8; code < 24; ++code) items.push_back(code);
  return items;
}

const ForeignRecord kForeignRecords[] = {
    {"OfAnotherType", XA_CARDINAL, 32, {kSix}},
    {"OfAnotherFormat", XA_INTEGER, 16, {kSix}},
    {"LongerThanAnyRecord", XA_INTEGER, 32, EveryKeycodeThenMore()},
    {"AnItemBelowKeycode8", XA_INTEGER, 32, {kSix, 3}},
    {"AnItemWithAnotherBit", XA_INTEGER, 32, {kSix | 0x200}},
    {"AKeyTwice", XA_INTEGER, 32, {kSix, kSix | kRepeatBit}},
};

using ForeignRecordTest = KeyboardTest<::testing::TestWithParam<ForeignRecord>>;

TEST_P(ForeignRecordTest, IsRemovedAndNotActedOn) {
  const ForeignRecord& c = GetParam();
  Display* x = display();
  const Window root = DefaultRootWindow(x);
  const Atom name = XInternAtom(x, "_QUILLOR_HELD_KEYS_foreign", False);
  std::vector<long> longs;
  std::vector<short> shorts;
  for (long item : c.items) {
    const long value = (item & kSix) != 0 ? (item & ~kSix) | Code(XK_6) : item;
    longs.push_back(value);
    shorts.push_back(static_cast<short>(value));
  }
  const auto* data = c.format == 32 ? reinterpret_cast<const unsigned char*>(longs.data())
                                    : reinterpret_cast<const unsigned char*>(shorts.data());
  XChangeProperty(x, root, name, c.type, c.format, PropModeReplace, data, static_cast<int>(c.items.size()));
  session_.Key(XK_6, true);
  const KeySet repeats = KeyRepeats(x);

  EXPECT_EQ(ReleaseStrayKeys(), 0);
  EXPECT_TRUE(Down(XK_6));
  EXPECT_EQ(KeyRepeats(x), repeats);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  XGetWindowProperty(x, root, name, 0, 0, False, AnyPropertyType, &type, &format, &items, &after, &value);
  if (value != nullptr) XFree(value);
  EXPECT_EQ(type, static_cast<Atom>(None)) << "the property is still there";
  XDeleteProperty(x, root, name);
  XSync(x, False);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ForeignRecordTest, ::testing::ValuesIn(kForeignRecords),
                         [](const ::testing::TestParamInfo<ForeignRecord>& info) { return info.param.name; });

}  // namespace
}  // namespace quillor::testing

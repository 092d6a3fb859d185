// The key watcher process: it keeps the record of the keys held on the
// server; when the program's side of it goes away it lets go of the keys
// it was told are held, puts back their auto-repeat, touches no other
// key, removes the record and ends. A program killed between its key-up
// and the key-up leaving for the server, and a SIGTERM to the program's
// whole group, leave no key down either.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/x11/held_keys_record.h"
#include "platform/x11/key_watcher.h"
#include "x11/key_holder.h"
#include "x11/keyboard_state.h"
#include "x11/keyboard_test.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using platform::x11::KeyWatcher;
using platform::x11::ReadHeldKeysRecords;

bool Gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

using KeyWatcherTest = KeyboardTest<>;

TEST_F(KeyWatcherTest, LetsGoOfTheKeysHeldWhenTheProgramsSideCloses) {
  auto watcher = std::make_unique<KeyWatcher>();
  ASSERT_TRUE(watcher->running());
  const pid_t pid = watcher->pid();

  // '4' and '6' held as the game link holds them, repeat off; '5' held and
  // let go of; 'a' held by someone else.
  for (std::uint32_t keysym : {XK_4, XK_6, XK_5}) {
    SetKeyRepeat(display(), keysym, false);
    KeyWatcher::NoteHeld(Code(keysym), true);
    session_.Key(keysym, true);
  }
  session_.Key(XK_5, false);
  SetKeyRepeat(display(), XK_5, true);
  KeyWatcher::NoteReleased(Code(XK_5));
  session_.Key(XK_a, true);
  // The record on the server: '4' and '6', held by a live run.
  KeySet held;
  for (std::uint32_t keysym : {XK_4, XK_6}) held.set(Code(keysym));
  EXPECT_TRUE(Eventually([&] { return ReadHeldKeysRecords(display(), false).live == held; }));

  watcher.reset();
  EXPECT_TRUE(Gone(pid));
  EXPECT_FALSE(Down(XK_4));
  EXPECT_FALSE(Down(XK_6));
  EXPECT_TRUE(Down(XK_a));
  EXPECT_EQ(KeyRepeats(display()), repeats_before());
  const auto records = ReadHeldKeysRecords(display(), false);
  EXPECT_TRUE(records.live.none());
  EXPECT_TRUE(records.dead.empty());
}

// A program that holds '4' and '5' (or '6') through its game link and
// watcher, killed (SIGKILL) at some point of it.
struct KillCase {
  const char* name;
  std::vector<KeyStep> steps;
  // A logout's SIGTERM to the whole group comes first; the program
  // outlives it.
  bool term_to_group;
  // Keys down on the server when it is killed.
  size_t down_at_kill;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

constexpr int kVk4 = 52;
constexpr int kVk5 = 53;
constexpr int kVk6 = 54;

const KillCase kKillCases[] = {
    {"HoldingBoth", {{kVk4, false, false}, {kVk5, false, true}}, false, 2},
    // The key-up of '4' still in the program's output queue.
    {"FirstKeyUpQueued", {{kVk4, false, false}, {kVk5, false, true}, {kVk4, true, false}}, false, 2},
    {"FirstKeyUpSent", {{kVk4, false, false}, {kVk5, false, true}, {kVk4, true, true}}, false, 1},
    // The last key-up reads the keys' auto-repeat, a round trip: both leave.
    {"BothKeyUpsQueued", {{kVk4, false, false}, {kVk5, false, true}, {kVk4, true, false}, {kVk5, true, false}},
     false, 0},
    {"AfterSigtermToTheGroup", {{kVk6, false, true}}, true, 1},
};

using KeyWatcherKill = KeyboardTest<::testing::TestWithParam<KillCase>>;

TEST_P(KeyWatcherKill, LeavesNoKeyDown) {
  const KillCase& c = GetParam();
  KeyHolder holder(c.steps, {.own_group = c.term_to_group, .ignore_term = c.term_to_group});
  ASSERT_TRUE(holder.ready());
  EXPECT_EQ(KeysDown(display()).count(), c.down_at_kill);
  if (c.term_to_group) holder.Send(SIGTERM, /*group=*/true);
  ASSERT_TRUE(holder.Kill());
  EXPECT_TRUE(Eventually([&] { return !ProcessRuns(holder.watcher()); }));
  EXPECT_EQ(KeysDown(display()).count(), 0u) << "keys left down";
  EXPECT_EQ(KeyRepeats(display()), repeats_before());
}

INSTANTIATE_TEST_SUITE_P(EveryPoint, KeyWatcherKill, ::testing::ValuesIn(kKillCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; });

TEST(KeyWatcher, WithNothingHeldEndsAtOnce) {
  auto watcher = std::make_unique<KeyWatcher>();
  ASSERT_TRUE(watcher->running());
  const pid_t pid = watcher->pid();
  const auto start = std::chrono::steady_clock::now();
  watcher.reset();
  EXPECT_TRUE(Gone(pid));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

TEST(KeyWatcher, WithoutADisplayIsHarmless) {
  auto watcher = std::make_unique<KeyWatcher>(kNoDisplay);
  ASSERT_TRUE(watcher->running());
  const pid_t pid = watcher->pid();
  KeyWatcher::NoteHeld(40, true);
  watcher.reset();
  EXPECT_TRUE(Gone(pid));
}

TEST(KeyWatcher, OneWatcherPerProcess) {
  KeyWatcher first;
  KeyWatcher second;
  EXPECT_TRUE(first.running());
  EXPECT_FALSE(second.running());
}

}  // namespace
}  // namespace quillor::testing

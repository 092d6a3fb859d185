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
  // Keys down on the server when it is killed, others' included.
  size_t down_at_kill;
  // The watcher is stopped before this step and continued only after the
  // kill (KeyHolderOptions); -1: never stopped.
  int stop_watcher_at = -1;
  // Keys another program holds from after the steps on; they stay down.
  std::vector<std::uint32_t> others_hold = {};
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

constexpr int kVk4 = 52;
constexpr int kVk5 = 53;
constexpr int kVk6 = 54;

// '4' held, then 160 rounds of hold '5', let go of '4', hold '4', let go
// of '5', each step flushed (640 holds and releases, one key held or two
// at every point), then '4' let go of, then `last`.
std::vector<KeyStep> ManyRoundsThen(std::vector<KeyStep> last) {
  std::vector<KeyStep> steps{{kVk4, false, true}};
  for (int round = 0; round < 160; ++round) {
    steps.insert(steps.end(), {{kVk5, false, true}, {kVk4, true, true}, {kVk4, false, true}, {kVk5, true, true}});
  }
  steps.push_back({kVk4, true, true});
  steps.insert(steps.end(), last.begin(), last.end());
  return steps;
}

const KillCase kKillCases[] = {
    {"HoldingBoth", {{kVk4, false, false}, {kVk5, false, true}}, false, 2},
    // The key-up of '4' still in the program's output queue.
    {"FirstKeyUpQueued", {{kVk4, false, false}, {kVk5, false, true}, {kVk4, true, false}}, false, 2},
    {"FirstKeyUpSent", {{kVk4, false, false}, {kVk5, false, true}, {kVk4, true, true}}, false, 1},
    // The last key-up reads the keys' auto-repeat, a round trip: both leave.
    {"BothKeyUpsQueued", {{kVk4, false, false}, {kVk5, false, true}, {kVk4, true, false}, {kVk5, true, false}},
     false, 0},
    {"AfterSigtermToTheGroup", {{kVk6, false, true}}, true, 1},
    // The watcher first runs after the program died.
    {"WatcherStoppedFromItsStart", {{kVk6, false, true}}, false, 1, 0},
    // The watcher sleeps through more notes than its socket holds; at the
    // end the program holds nothing, or '6' alone.
    {"WatcherStoppedThroughManyRounds", ManyRoundsThen({}), false, 2, 1, {XK_4, XK_5}},
    {"WatcherStoppedThroughManyRoundsThenHolding6", ManyRoundsThen({{kVk6, false, true}}), false, 3, 1, {XK_4, XK_5}},
};

using KeyWatcherKill = KeyboardTest<::testing::TestWithParam<KillCase>>;

TEST_P(KeyWatcherKill, LeavesNoKeyDown) {
  const KillCase& c = GetParam();
  KeyHolder holder(c.steps, {.own_group = c.term_to_group,
                             .ignore_term = c.term_to_group,
                             .stop_watcher_at = c.stop_watcher_at});
  ASSERT_TRUE(holder.ready());
  KeySet others;
  for (std::uint32_t keysym : c.others_hold) {
    session_.Key(keysym, true);
    others.set(Code(keysym));
  }
  EXPECT_EQ(KeysDown(display()).count(), c.down_at_kill);
  if (c.term_to_group) holder.Send(SIGTERM, /*group=*/true);
  ASSERT_TRUE(holder.Kill());
  holder.ContinueWatcher();
  EXPECT_TRUE(Eventually([&] { return !ProcessRuns(holder.watcher()); }));
  EXPECT_EQ(KeysDown(display()), others) << "keys left down or others' let go of";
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

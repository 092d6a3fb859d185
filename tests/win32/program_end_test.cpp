// quillor.exe under wine killed (TerminateProcess, as Task Manager and
// `taskkill /F` end a program) in the middle of an unlock's two-second
// hold of '6': its key watcher lets go of the key and ends. Killed
// together with its watcher, the key stays down until the next start of
// the program lets go of it.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>

#include "platform/virtual_key_codes.h"
#include "win32/support/fake_game.h"
#include "win32/support/needs.h"
#include "win32/support/program_session.h"

namespace quillor::testing {
namespace {

using platform::kVk6;

// Per virtual key, the key-downs the game saw less its key-ups.
std::array<int, 256> Balance(const std::vector<KeyMessage>& keys) {
  std::array<int, 256> down{};
  for (const KeyMessage& key : keys) {
    if (key.kind == 'D') ++down[static_cast<size_t>(key.virtual_key)];
    if (key.kind == 'U') --down[static_cast<size_t>(key.virtual_key)];
  }
  return down;
}

bool Balanced(const std::vector<KeyMessage>& keys) {
  for (int left : Balance(keys)) {
    if (left != 0) return false;
  }
  return true;
}

bool NoTypedKeyDown() {
  for (int key : platform::kTypedKeys) {
    if ((GetAsyncKeyState(key) & 0x8000) != 0) return false;
  }
  return true;
}

struct KillCase {
  const char* name;
  Ctl button;
  bool watcher_too;  // killed first, as `taskkill /F /T` may
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

const KillCase kKillCases[] = {
    {"KilledMidHoldOf6", ctl::cmdMileena1, false},
    {"KilledWithItsWatcherMidHoldOf6", ctl::cmdErmac1, true},
};

class ProgramKilled : public ::testing::TestWithParam<KillCase> {};

TEST_P(ProgramKilled, LeavesNoKeyDown) {
  QUILLOR_SKIP_WITHOUT_XDOTOOL();
  const KillCase& c = GetParam();
  FakeGame game;
  ASSERT_TRUE(game.ready());
  ProgramSession program;
  ASSERT_TRUE(program.started()) << "needs quillor.exe on wine's X display";
  const std::vector<unsigned long> watchers = ChildProcesses(program.process_id());
  ASSERT_EQ(watchers.size(), 1u);
  ASSERT_TRUE(program.Click(c.button));
  ASSERT_TRUE(Eventually([&] { return Balance(game.Keys())[kVk6] == 1; }, 20000));

  if (c.watcher_too) KillProcess(watchers[0]);
  program.Kill();
  EXPECT_FALSE(ProcessRuns(watchers[0], 5000));
  if (c.watcher_too) {
    EXPECT_EQ(Balance(game.Keys())[kVk6], 1);
    EXPECT_NE(GetAsyncKeyState(kVk6) & 0x8000, 0);
    ProgramSession next;
    ASSERT_TRUE(next.started());
    EXPECT_TRUE(Eventually([&] { return Balanced(game.Keys()); }));
    EXPECT_EQ(next.Close(), 0);
  }
  EXPECT_TRUE(Eventually([&] { return Balanced(game.Keys()); }));
  EXPECT_TRUE(NoTypedKeyDown());
}

INSTANTIATE_TEST_SUITE_P(Win32ProgramEnd, ProgramKilled, ::testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillor::testing

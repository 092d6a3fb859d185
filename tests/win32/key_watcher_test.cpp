// The key watcher of a program on the Win32 host (key_holder, which starts
// as quillor.exe does): a program killed (TerminateProcess) while it holds
// '6' has the key let go of by its watcher, which then ends; at a clean
// end the watcher goes and no key moves. A start lets go of what a run
// killed together with its watcher left down, and of nothing that a live
// run holds or that no record names.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/virtual_key_codes.h"
#include "win32/support/fake_game.h"
#include "win32/support/needs.h"

namespace quillor::testing {
namespace {

using platform::kVk5;
using platform::kVk6;

std::string Holder(const char* arguments) {
  std::string command = "\"";
  return command.append(ProgramFolder()).append("key_holder.exe\" ").append(arguments);
}

bool Down(int virtual_key) { return (GetAsyncKeyState(virtual_key) & 0x8000) != 0; }

// The key records a process made that are still on disk.
int RecordsOf(unsigned long process) {
  char folder[MAX_PATH + 1] = {};
  GetTempPathA(sizeof folder, folder);
  const std::string pattern = std::string(folder) + "quillor-keys-" + std::to_string(process) + "-*.dat";
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do {
    ++count;
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

// A key this test holds down, as the user or another program would.
class TestHoldsKey {
 public:
  explicit TestHoldsKey(int virtual_key) : key_(virtual_key) { Send(0); }
  ~TestHoldsKey() { Send(KEYEVENTF_KEYUP); }

 private:
  void Send(DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(key_);
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
  }
  int key_;
};

// The fake game in front, a key_holder holding '6' in it.
class Win32KeyHolder : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLOR_SKIP_WITHOUT_DISPLAY();
    ASSERT_FALSE(Down(kVk6)) << "an earlier test left '6' down";
    game_ = std::make_unique<FakeGame>();
    ASSERT_TRUE(game_->ready());
    ASSERT_TRUE(game_->Focus());
  }

  // Starts key_holder holding '6' until it is killed; its watcher's id.
  void StartHolding(const char* how = "wait") {
    holder_ = std::make_unique<Child>(Holder(how));
    ASSERT_TRUE(holder_->started());
    const std::vector<KeyMessage> keys = game_->Keys(1, 15000);
    ASSERT_EQ(keys.size(), 1u);
    ASSERT_EQ(keys[0], (KeyMessage{'D', kVk6, keys[0].micros}));
    const std::vector<unsigned long> watchers = ChildProcesses(holder_->id());
    ASSERT_EQ(watchers.size(), 1u);
    watcher_ = watchers[0];
  }

  std::unique_ptr<FakeGame> game_;
  std::unique_ptr<Child> holder_;
  unsigned long watcher_ = 0;
};

struct KillCase {
  const char* name;
  bool watcher_too;             // killed first, as `taskkill /F /T` may
  size_t keys_after_kill;       // the game's key messages then
  bool down_after_kill;         // '6'
  int start_lets_go_of;         // the next start's count
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

const KillCase kKillCases[] = {
    // Task Manager's End task, `taskkill /F`: the watcher lets go.
    {"Program", false, 2, false, 0},
    // The program and its watcher: the next start lets go.
    {"ProgramAndWatcher", true, 1, true, 1},
};

class KilledHolder : public Win32KeyHolder, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KilledHolder, LeavesNoKeyDownOnceItsWatcherOrTheNextStartLetsGo) {
  const KillCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartHolding());
  if (c.watcher_too) KillProcess(watcher_);
  holder_->Kill();
  // The watcher ends by itself once it has let go.
  EXPECT_FALSE(ProcessRuns(watcher_, 5000));
  EXPECT_EQ(game_->Keys(c.keys_after_kill, 3000).size(), c.keys_after_kill);
  EXPECT_EQ(Down(kVk6), c.down_after_kill);
  EXPECT_EQ(RecordsOf(holder_->id()), c.watcher_too ? 1 : 0);

  EXPECT_EQ(RunToEnd(Holder("start"), 15000), c.start_lets_go_of);
  const std::vector<KeyMessage> keys = game_->Keys(2, 3000);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1], (KeyMessage{'U', kVk6, keys[1].micros}));
  EXPECT_FALSE(Down(kVk6));
  EXPECT_EQ(RecordsOf(holder_->id()), 0);
}

INSTANTIATE_TEST_SUITE_P(Win32KeyWatcher, KilledHolder, ::testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32KeyHolder, ACleanEndTakesTheWatcherAlongAndMovesNoKey) {
  Child holder(Holder("clean"));
  ASSERT_TRUE(holder.started());
  EXPECT_EQ(holder.Wait(15000), 0);
  for (unsigned long watcher : ChildProcesses(holder.id())) EXPECT_FALSE(ProcessRuns(watcher, 3000));
  // Only the program's own press and release.
  const std::vector<KeyMessage> keys = game_->Keys(3, 1000);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], (KeyMessage{'D', kVk6, keys[0].micros}));
  EXPECT_EQ(keys[1], (KeyMessage{'U', kVk6, keys[1].micros}));
  EXPECT_TRUE(Eventually([&] { return RecordsOf(holder.id()) == 0; }));
}

TEST_F(Win32KeyHolder, AStartLetsGoOfNoKeyALiveRunHoldsNorAKeyNoRecordNames) {
  ASSERT_NO_FATAL_FAILURE(StartHolding());
  {
    const TestHoldsKey five(kVk5);
    ASSERT_EQ(game_->Keys(2, 3000).size(), 2u);
    EXPECT_EQ(RunToEnd(Holder("start"), 15000), 0);
    EXPECT_TRUE(Down(kVk6));
    EXPECT_TRUE(Down(kVk5));
    EXPECT_EQ(game_->Keys().size(), 2u);
  }
  holder_->Kill();
  EXPECT_TRUE(Eventually([] { return !Down(kVk6); }));
}

// 'A': a key the game link never types.
constexpr int kForeignKey = 'A';

TEST_F(Win32KeyHolder, TheWatcherLetsGoOfNoKeyTheProgramDoesNotTypeThoughItsRecordMarksIt) {
  ASSERT_NO_FATAL_FAILURE(StartHolding("mark"));
  const TestHoldsKey foreign(kForeignKey);
  ASSERT_EQ(game_->Keys(2, 3000).size(), 2u);
  holder_->Kill();
  EXPECT_FALSE(ProcessRuns(watcher_, 5000));
  EXPECT_FALSE(Down(kVk6));
  EXPECT_TRUE(Down(kForeignKey));
  // '6' down, 'A' down, '6' up, and no more.
  const std::vector<KeyMessage> keys = game_->Keys(4, 2000);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[2], (KeyMessage{'U', kVk6, keys[2].micros}));
}

// A record file of a dead run as the test writes it: `size` bytes, zero
// but for the bit of `marked`.
struct RecordFileCase {
  const char* name;
  size_t size;
  int marked;
  int start_lets_go_of;
};

const RecordFileCase kRecordFileCases[] = {
    {"Proper", 32, kVk6, 1},
    {"Short", 16, kVk6, 0},
    {"Long", 40, kVk6, 0},
    {"ForeignKey", 32, kForeignKey, 0},
};

std::string TempFolder() {
  char folder[MAX_PATH + 1] = {};
  GetTempPathA(sizeof folder, folder);
  return folder;
}

bool WriteRecordFile(const std::string& path, size_t size, int marked) {
  std::string bytes(size, '\0');
  const size_t byte = static_cast<size_t>(marked / 8);
  if (byte < size) bytes[byte] = static_cast<char>(1 << (marked % 8));
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD wrote = 0;
  const bool written = WriteFile(file, bytes.data(), static_cast<DWORD>(size), &wrote, nullptr) && wrote == size;
  CloseHandle(file);
  return written;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST_F(Win32KeyHolder, AStartActsOnlyOnADeadRecordOfExactlyTheSizeWeWriteAndOnlyOnKeysWeType) {
  for (const RecordFileCase& c : kRecordFileCases) {
    SCOPED_TRACE(c.name);
    const std::string path = TempFolder() + "quillor-keys-0-" + c.name + ".dat";
    ASSERT_TRUE(WriteRecordFile(path, c.size, c.marked));
    const TestHoldsKey held(c.marked);
    ASSERT_TRUE(Eventually([&] { return Down(c.marked); }));
    EXPECT_EQ(RunToEnd(Holder("start"), 15000), c.start_lets_go_of);
    EXPECT_EQ(Down(c.marked), c.start_lets_go_of == 0);
    // Read or not, a dead run's record goes.
    EXPECT_FALSE(FileExists(path));
    DeleteFileA(path.c_str());
  }
}

// The watcher's private argument with wrong handles ends it at once, no
// key moved.
TEST(Win32KeyWatcher, WrongHandlesEndTheWatcherQuietly) {
  for (const char* arguments : {"--quillor-key-watcher", "--quillor-key-watcher 1 2 3 4",
                                "--quillor-key-watcher x y z w", "--quillor-key-watcher 8 8"}) {
    EXPECT_EQ(RunToEnd(Holder(arguments)), 0) << arguments;
  }
}

}  // namespace
}  // namespace quillor::testing

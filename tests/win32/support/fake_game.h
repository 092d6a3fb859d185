// The fake game for the win32 tests: fake_game.exe run as a child process,
// its log of key messages read back. Also starts other programs of ours
// (and Unix ones, through wine) and waits for them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillor::testing {

struct FakeWindowLook {
  int x = 0;
  int y = 0;
  int width = 100;
  int height = 100;
  std::uint32_t rgb = 0x202020;  // 0xRRGGBB
  std::string title;             // empty: the game's own
  bool hung = false;             // minimized, then it takes no message
};

struct KeyMessage {
  char kind = 'D';  // D down, d repeated down, U up
  int virtual_key = 0;
  long long micros = 0;  // the receiver's clock (QueryPerformanceCounter)
  friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

// A child process; ended (TerminateProcess) with the object.
class Child {
 public:
  // `command` as CreateProcess takes it; the first word is the program.
  explicit Child(const std::string& command);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return process_ != nullptr; }
  unsigned long id() const { return id_; }
  // Waits for the end; the exit code, or -1 when it did not end in time.
  int Wait(int wait_ms);
  void Kill();

 private:
  void* process_ = nullptr;
  unsigned long id_ = 0;
};

// The processes `parent` started that still run.
std::vector<unsigned long> ChildProcesses(unsigned long parent);
// Whether a process runs, waiting up to `wait_ms` for its end.
bool ProcessRuns(unsigned long id, int wait_ms = 0);
// Ends a process (TerminateProcess) and waits for its end.
void KillProcess(unsigned long id);

class FakeGame {
 public:
  // Returns once the window is on the screen (or failed: see ready()).
  explicit FakeGame(const FakeWindowLook& design = {});
  ~FakeGame();
  FakeGame(const FakeGame&) = delete;
  FakeGame& operator=(const FakeGame&) = delete;

  // On the screen; a hung one also minimized and no longer answering.
  bool ready() const { return window_ != 0 && hung_ == wants_hung_; }
  std::uint64_t window() const { return window_; }
  // The key messages received so far, waiting until `count` arrived or
  // `wait_ms` passed.
  std::vector<KeyMessage> Keys(size_t count = 0, int wait_ms = 0);
  // Brings the window to the front; true once it has the focus.
  bool Focus();
  // Ends the process; its window vanishes with it.
  void Close();

 private:
  void ReadLog();

  std::string log_path_;
  Child* child_ = nullptr;
  std::uint64_t window_ = 0;
  bool wants_hung_ = false;
  bool hung_ = false;
  std::string pending_;
  long read_offset_ = 0;
  std::vector<KeyMessage> keys_;
};

// The folder of the running test program, with a trailing backslash.
std::string ProgramFolder();
// Runs `command` to its end; its exit code, -1 when it did not end in time.
int RunToEnd(const std::string& command, int wait_ms = 10000);
// Runs a Unix shell command through wine to its end (wine gives no handle
// of a Unix process to wait on); its exit status, -1 as above.
int RunUnix(const std::string& shell_command, int wait_ms = 10000);
// Polls `done` until it holds or `wait_ms` passed; the last answer.
bool Eventually(const std::function<bool()>& done, int wait_ms = 3000);
// The key-downs among `keys`, as virtual keys.
std::vector<int> Downs(const std::vector<KeyMessage>& keys);

}  // namespace quillor::testing

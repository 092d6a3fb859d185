#include "x11/program.h"

#include <X11/Xlib.h>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "platform/game_window.h"
#include "support/sim_app.h"

namespace quillor::testing {
namespace {

constexpr const char* kProgramTitle = "Quillor 1.1";
// The game-window watcher looks every 500 ms.
constexpr int kGameSeenMs = 1200;

// The parent and state fields of /proc/<pid>/stat.
bool ReadStat(pid_t pid, pid_t& parent, char& state) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The name in parentheses may hold spaces; the fields follow its end.
  size_t end = line.rfind(')');
  if (end == std::string::npos) return false;
  return std::sscanf(line.c_str() + end + 1, " %c %d", &state, &parent) == 2;
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

Program::Program() {
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // Under the sanitizers the system libraries that SDL loads leave
    // allocations behind at exit; the exit status here judges only the
    // program's own orderly end.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(QUILLOR_PROGRAM, QUILLOR_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
}

Program::~Program() { Stop(); }

int Program::EndWith(int sig) {
  if (pid_ > 0) kill(pid_, sig);
  return WaitForEnd();
}

int Program::WaitForEnd() {
  if (pid_ <= 0) return status_;
  for (int i = 0; i < 100; ++i) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return status_;
    }
    Sleep(50);
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  status_ = -1;
  return status_;
}

std::vector<pid_t> Program::Children() const {
  std::vector<pid_t> children;
  if (pid_ <= 0) return children;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return children;
  while (dirent* entry = readdir(proc)) {
    pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    pid_t parent = 0;
    char state = 0;
    if (pid > 0 && ReadStat(pid, parent, state) && parent == pid_ && state != 'Z') children.push_back(pid);
  }
  closedir(proc);
  return children;
}

std::uint64_t ProgramWindow(platform::LinuxHost& probe) {
  std::uint64_t window = 0;
  Eventually([&] { return (window = probe.FindWindowA(kProgramTitle).value) != 0; }, 10000);
  return window;
}

void ClickButton(XSession& session, std::uint64_t window, Ctl normal) {
  const SimApp designed(/*start=*/false);
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(session.display(), static_cast<Window>(window), DefaultRootWindow(session.display()),
                        designed.CenterX(normal), designed.CenterY(normal), &x, &y, &child);
  session.MovePointer(x, y);
  Sleep(150);
  session.MovePointer(x + 1, y);
  Sleep(150);
  session.Button(1, true);
  session.Button(1, false);
}

ProgramBesideGame::ProgramBesideGame() : game({platform::kGameWindowTitle, 0, 0, 100, 100, 0x20, 0x20, 0x20}) {
  if (session.display() == nullptr) return;
  session.FocusFollowsPointer();
  session.MovePointer(session.screen_width() - 1, session.screen_height() - 1);
  window = ProgramWindow(probe);
  if (window != 0) Sleep(kGameSeenMs);
}

void KillWindowConnection(XSession& session, std::uint64_t window) {
  XKillClient(session.display(), static_cast<Window>(window));
  XSync(session.display(), False);
}

bool ProcessRuns(pid_t pid) {
  pid_t parent = 0;
  char state = 0;
  return ReadStat(pid, parent, state) && state != 'Z' && state != 'X';
}

}  // namespace quillor::testing

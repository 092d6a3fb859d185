#include "win32/support/fake_game.h"

#include <windows.h>
#include <tlhelp32.h>

#include "platform/game_window.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace quillor::testing {
namespace {

std::string TempLogPath() {
  char folder[MAX_PATH] = {};
  char path[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  GetTempFileNameA(folder, "fkg", 0, path);
  return path;
}

}  // namespace

Child::Child(const std::string& command) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::string line = command;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) return;
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  id_ = info.dwProcessId;
}

Child::~Child() { Kill(); }

int Child::Wait(int wait_ms) {
  if (process_ == nullptr) return -1;
  if (WaitForSingleObject(process_, static_cast<DWORD>(wait_ms)) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  CloseHandle(process_);
  process_ = nullptr;
  return static_cast<int>(code);
}

void Child::Kill() {
  if (process_ == nullptr) return;
  TerminateProcess(process_, 1);
  WaitForSingleObject(process_, 5000);
  CloseHandle(process_);
  process_ = nullptr;
}

std::vector<unsigned long> ChildProcesses(unsigned long parent) {
  std::vector<unsigned long> children;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return children;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (entry.th32ParentProcessID == parent) children.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return children;
}

bool ProcessRuns(unsigned long id, int wait_ms) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
  if (process == nullptr) return false;
  bool runs = WaitForSingleObject(process, static_cast<DWORD>(wait_ms)) == WAIT_TIMEOUT;
  CloseHandle(process);
  return runs;
}

void KillProcess(unsigned long id) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
  if (process == nullptr) return;
  TerminateProcess(process, 1);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
}

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

int RunToEnd(const std::string& command, int wait_ms) {
  Child child(command);
  return child.Wait(wait_ms);
}

int RunUnix(const std::string& shell_command, int wait_ms) {
  static int count = 0;
  std::string done = "/tmp/quillor_unix_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++count);
  std::string command = "/bin/sh -c \"";
  command.append(shell_command).append(" >/dev/null 2>&1; echo $? >").append(done).append(".part; mv ");
  command.append(done).append(".part ").append(done).append("\"");
  std::string seen = "Z:" + done;
  for (char& c : seen) c = c == '/' ? '\\' : c;
  Child child(command);
  int status = -1;
  Eventually([&] {
    FILE* file = std::fopen(seen.c_str(), "rb");
    if (file == nullptr) return false;
    if (std::fscanf(file, "%d", &status) != 1) status = -1;
    std::fclose(file);
    return true;
  }, wait_ms);
  DeleteFileA(seen.c_str());
  return status;
}

bool Eventually(const std::function<bool()>& done, int wait_ms) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

std::vector<int> Downs(const std::vector<KeyMessage>& keys) {
  std::vector<int> out;
  for (const KeyMessage& key : keys) {
    if (key.kind == 'D') out.push_back(key.virtual_key);
  }
  return out;
}

FakeGame::FakeGame(const FakeWindowLook& design) : log_path_(TempLogPath()), wants_hung_(design.hung) {
  char rgb[16];
  std::snprintf(rgb, sizeof rgb, "%06X", static_cast<unsigned>(design.rgb & 0xFFFFFF));
  std::ostringstream command;
  command << '"' << ProgramFolder() << "fake_game.exe\" \"" << log_path_ << "\" " << design.x << ' ' << design.y << ' '
          << design.width << ' ' << design.height << ' ' << rgb;
  if (!design.title.empty() || design.hung) {
    command << " \"" << (design.title.empty() ? platform::kGameWindowTitle : design.title.c_str()) << '"';
  }
  if (design.hung) command << " hung";
  child_ = new Child(command.str());
  if (!child_->started()) return;
  Eventually([&] {
    ReadLog();
    return ready();
  }, 30000);
}

FakeGame::~FakeGame() {
  Close();
  DeleteFileA(log_path_.c_str());
}

void FakeGame::Close() {
  delete child_;
  child_ = nullptr;
}

void FakeGame::ReadLog() {
  FILE* log = std::fopen(log_path_.c_str(), "rb");
  if (log == nullptr) return;
  std::fseek(log, read_offset_, SEEK_SET);
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, log)) > 0) {
    pending_.append(buffer, got);
    read_offset_ += static_cast<long>(got);
  }
  std::fclose(log);
  size_t end = 0;
  while ((end = pending_.find('\n')) != std::string::npos) {
    std::istringstream line(pending_.substr(0, end));
    pending_.erase(0, end + 1);
    char kind = 0;
    line >> kind;
    if (kind == 'H') {
      hung_ = true;
    } else if (kind == 'R') {
      unsigned long long window = 0;
      line >> window;
      window_ = window;
    } else {
      KeyMessage key;
      key.kind = kind;
      line >> key.virtual_key >> key.micros;
      keys_.push_back(key);
    }
  }
}

bool FakeGame::Focus() {
  HWND window = reinterpret_cast<HWND>(window_);
  SetForegroundWindow(window);
  return Eventually([&] { return GetForegroundWindow() == window; });
}

std::vector<KeyMessage> FakeGame::Keys(size_t count, int wait_ms) {
  Eventually([&] {
    ReadLog();
    return keys_.size() >= count;
  }, wait_ms);
  return keys_;
}

}  // namespace quillor::testing

#include "win32/support/program_session.h"

#include <windows.h>

#include <chrono>
#include <thread>

#include "win32/support/needs.h"

namespace quillor::testing {
namespace {

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

int Xdotool(const std::string& arguments) {
  std::string command = kXdotool;
  command.append(" ").append(arguments);
  return RunUnix(command);
}

void MovePointer(int x, int y) { Xdotool("mousemove " + std::to_string(x) + ' ' + std::to_string(y)); }

bool FocusUnderPointer(int x, int y) {
  const std::string xdotool = kXdotool;
  std::string command = xdotool + " mousemove " + std::to_string(x) + ' ' + std::to_string(y);
  command += " && " + xdotool + " windowfocus $(" + xdotool + " getmouselocation --shell | sed -n s/^WINDOW=//p)";
  return RunUnix(command) == 0;
}

ProgramSession::ProgramSession() {
  if (Xdotool("version") != 0) return;
  MovePointer(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  std::string command = "\"";
  command.append(ProgramFolder()).append(QUILLOR_PROGRAM).append("\"");
  program_ = std::make_unique<Child>(command);
  if (!program_->started()) return;
  if (!Eventually([&] { return static_cast<bool>(probe_.FindWindowA("Quillor 1.1")); }, 30000)) return;
  window_ = reinterpret_cast<HWND>(probe_.FindWindowA("Quillor 1.1").value);
  // Let the game-window watcher see the game before a click.
  Pause(1200);
}

ProgramSession::~ProgramSession() { program_.reset(); }

bool ProgramSession::Click(Ctl control) {
  RECT rect{};
  if (!GetWindowRect(static_cast<HWND>(window_), &rect)) return false;
  const SimApp designed(/*start=*/false);
  const int x = rect.left + designed.CenterX(control);
  const int y = rect.top + designed.CenterY(control);
  MovePointer(x, y);
  Pause(150);
  MovePointer(x + 1, y);
  Pause(150);
  return Xdotool("click 1") == 0;
}

int ProgramSession::Close(int wait_ms) {
  if (!program_) return -1;
  PostMessageW(static_cast<HWND>(window_), WM_CLOSE, 0, 0);
  return program_->Wait(wait_ms);
}

void ProgramSession::Kill() {
  if (program_) program_->Kill();
}

}  // namespace quillor::testing

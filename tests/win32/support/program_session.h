// quillor.exe running under wine beside the test, driven at the X level
// with xdotool as a person would: hover and click on its controls.
#pragma once

#include <memory>
#include <string>

#include "platform/win32/win32_host.h"
#include "support/sim_app.h"
#include "win32/support/fake_game.h"

namespace quillor::testing {

// Runs xdotool with `arguments` on wine's X display; its exit status.
int Xdotool(const std::string& arguments);
// Moves the X pointer as a person does.
void MovePointer(int x, int y);
// Moves the X pointer onto a window and gives that window the X input
// focus, as a person's click does under a window manager: keys typed at
// the X level (xdotool) then reach it, whatever focus an earlier program
// left on the server (none, when a focused window went away). False when
// xdotool failed.
bool FocusUnderPointer(int x, int y);

class ProgramSession {
 public:
  // Starts the program and waits for its window; see started().
  ProgramSession();
  ~ProgramSession();
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;

  bool started() const { return window_ != nullptr; }
  // Hovers the control, then clicks it; false when xdotool failed.
  bool Click(Ctl control);
  // Asks the program to close (WM_CLOSE); its exit code, -1 if it lives on.
  int Close(int wait_ms = 10000);
  // Ends it at once (TerminateProcess), as Task Manager does.
  void Kill();
  unsigned long process_id() const { return program_ ? program_->id() : 0; }

 private:
  platform::Win32Host probe_;  // finds windows
  std::unique_ptr<Child> program_;
  void* window_ = nullptr;     // HWND
};

}  // namespace quillor::testing

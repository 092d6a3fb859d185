// The quillor program as a child process of a test, and a person's way of
// clicking its buttons.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <vector>

#include "platform/x11/linux_host.h"
#include "window/controls.h"
#include "x11/fake_game.h"
#include "x11/x_session.h"

namespace quillor::testing {

class Program {
 public:
  Program();
  // Ends the program if it still runs.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t pid() const { return pid_; }
  // Sends `sig` and waits up to 5 s for the end: the exit status, or -1
  // when the program died of a signal or had to be killed.
  int EndWith(int sig);
  // Ends the program as a desktop would.
  int Stop() { return EndWith(SIGTERM); }
  // Waits up to 5 s for an end that something else caused; as EndWith.
  int WaitForEnd();
  // The processes the program started that still run.
  std::vector<pid_t> Children() const;

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// The program's window, found by its title within 10 s; 0 if not.
std::uint64_t ProgramWindow(platform::LinuxHost& probe);

// Moves the pointer onto a picture button's normal picture, then onto its
// highlighted twin, and clicks, as a person would.
void ClickButton(XSession& session, std::uint64_t window, Ctl normal);

// The program started beside a fake game window, the pointer away from
// both, keys going to the window under the pointer; ready for a click once
// the program's game-window watcher has seen the game.
struct ProgramBesideGame {
  ProgramBesideGame();
  bool ready() const { return game.ready() && window != 0; }
  // Clicks a picture button of the program's main page.
  void Click(Ctl normal) { ClickButton(session, window, normal); }

  XSession session;
  FakeGame game;
  platform::LinuxHost probe;  // finds windows
  Program program;
  std::uint64_t window = 0;  // the program's
};

// Has the server close the connection that made `window`, as xkill does.
void KillWindowConnection(XSession& session, std::uint64_t window);

// Whether a process runs (a zombie does not).
bool ProcessRuns(pid_t pid);

}  // namespace quillor::testing

#include "x11/key_holder.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/x11/held_keys_record.h"
#include "platform/x11/key_watcher.h"
#include "platform/x11/x11_game_link.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

// Stops the watcher once it listens: its record lists a key.
void StopWhenListening(pid_t watcher) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) _exit(1);
  if (!Eventually([&] { return platform::x11::ReadHeldKeysRecords(display, false).live.any(); })) _exit(1);
  XCloseDisplay(display);
  kill(watcher, SIGSTOP);
}

[[noreturn]] void Hold(const std::vector<KeyStep>& steps, KeyHolderOptions options, int report) {
  if (options.own_group) setpgid(0, 0);
  platform::x11::KeyWatcher watcher;
  if (options.stop_watcher_at == 0) kill(watcher.pid(), SIGSTOP);
  // After the watcher is started: it keeps the signals of its own.
  if (options.ignore_term) std::signal(SIGTERM, SIG_IGN);
  platform::x11::X11GameLink link;
  for (size_t i = 0; i < steps.size(); ++i) {
    const KeyStep& step = steps[i];
    if (options.stop_watcher_at > 0 && i == static_cast<size_t>(options.stop_watcher_at)) {
      StopWhenListening(watcher.pid());
    }
    link.KeyEvent(step.vk, step.up);
    if (step.flush) {
      link.Flush();
      link.Pixel(0, 0);  // a round trip
    }
  }
  const pid_t pid = watcher.pid();
  if (write(report, &pid, sizeof pid) != static_cast<ssize_t>(sizeof pid)) _exit(1);
  for (;;) pause();
}

}  // namespace

KeyHolder::KeyHolder(const std::vector<KeyStep>& steps, KeyHolderOptions options) {
  int ends[2];
  if (pipe(ends) != 0) return;
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    close(ends[0]);
    Hold(steps, options, ends[1]);
  }
  close(ends[1]);
  pollfd report{ends[0], POLLIN, 0};
  pid_t watcher = -1;
  if (pid_ > 0 && poll(&report, 1, 10000) > 0 && read(ends[0], &watcher, sizeof watcher) == sizeof watcher) {
    watcher_ = watcher;
  }
  close(ends[0]);
}

KeyHolder::~KeyHolder() {
  Kill();
  ContinueWatcher();
  // The watcher lets go of what the holder held.
  if (watcher_ > 0) Eventually([&] { return !ProcessRuns(watcher_); }, 3000);
}

void KeyHolder::ContinueWatcher() {
  if (watcher_ > 0) kill(watcher_, SIGCONT);
}

void KeyHolder::Send(int sig, bool group) {
  if (pid_ > 0) kill(group ? -pid_ : pid_, sig);
}

bool KeyHolder::Kill() {
  if (pid_ <= 0) return true;
  kill(pid_, SIGKILL);
  const bool ended = Eventually([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; }, 5000);
  if (ended) pid_ = -1;
  return ended;
}

}  // namespace quillor::testing

#include "platform/x11/key_watcher_process.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "platform/x11/key_repeat.h"

namespace quillor::platform::x11 {
namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }
[[noreturn]] int EndOnLostServer(Display*) { _exit(0); }

class Watcher {
 public:
  explicit Watcher(const char* display_name) : display_name_(display_name) {}

  void Take(const WatcherNote& note) {
    if (note.kind == WatcherNote::kHeld) {
      held_.set(note.code);
      repeat_.set(note.code, note.repeat != 0);
      Connect();  // before it is needed, so the end is quick
    } else if (note.kind == WatcherNote::kReleased) {
      held_.reset(note.code);
    }
  }

  [[noreturn]] void LetGo() {
    if (held_.any()) Connect();
    if (display_ != nullptr && held_.any()) {
      for (int round = 0; round < 2; ++round) {
        if (round > 0) Pause(kSecondReleaseMs);
        for (unsigned code = 0; code < held_.size(); ++code) {
          if (held_.test(code)) LetGoOfKey(display_, code, repeat_.test(code));
        }
        XSync(display_, False);
      }
      XCloseDisplay(display_);
    }
    _exit(0);
  }

 private:
  void Connect() {
    if (display_ != nullptr || tried_) return;
    tried_ = true;
    display_ = XOpenDisplay(display_name_);
  }
  static void Pause(int ms) {
    timespec wait{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0) {
    }
  }

  const char* display_name_;
  Display* display_ = nullptr;
  bool tried_ = false;
  KeySet held_;
  KeySet repeat_;
};

// Notes already sent; false once the socket is closed.
bool ReadNotes(int channel, Watcher& watcher) {
  for (;;) {
    WatcherNote note;
    ssize_t got = recv(channel, &note, sizeof note, MSG_DONTWAIT);
    if (got == static_cast<ssize_t>(sizeof note)) {
      watcher.Take(note);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

}  // namespace

void RunKeyWatcher(int channel, pid_t program, const char* display_name) {
  // Signals sent to the whole group (a terminal's, a logout's SIGTERM) are
  // the program's to act on; the watcher ends when the program does.
  for (int sig : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE}) std::signal(sig, SIG_IGN);
  // The program started it with every signal blocked.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  XSetErrorHandler(IgnoreError);
  XSetIOErrorHandler(EndOnLostServer);
  Watcher watcher(display_name);
  int process = -1;
  if (getppid() == program) process = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
  if (getppid() != program) watcher.LetGo();  // the program is already gone
  for (;;) {
    pollfd fds[2] = {{channel, POLLIN, 0}, {process, POLLIN, 0}};
    int ready = poll(fds, process >= 0 ? 2 : 1, -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      watcher.LetGo();
    }
    if (fds[0].revents != 0 && !ReadNotes(channel, watcher)) watcher.LetGo();
    if (process >= 0 && fds[1].revents != 0) {
      ReadNotes(channel, watcher);
      watcher.LetGo();
    }
  }
}

}  // namespace quillor::platform::x11

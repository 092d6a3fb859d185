#include "platform/x11/key_watcher_process.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <memory>

#include "platform/x11/held_keys_record.h"
#include "platform/x11/key_repeat.h"
#include "platform/x11/stray_keys.h"

namespace quillor::platform::x11 {
namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }
[[noreturn]] int EndOnLostServer(Display*) { _exit(0); }

class Watcher {
 public:
  explicit Watcher(const char* display_name) : display_name_(display_name) {}

  void Take(const WatcherNote& note) {
    if (note.kind == WatcherNote::kHeld) {
      keys_.held.set(note.code);
      keys_.repeat.set(note.code, note.repeat != 0);
      changed_ = true;
    } else if (note.kind == WatcherNote::kReleased) {
      keys_.held.reset(note.code);
      changed_ = true;
    }
  }

  // Connects and claims the record; a dead run's record under the same
  // name is let go of first.
  void Connect() {
    if (display_ != nullptr || tried_) return;
    tried_ = true;
    display_ = XOpenDisplay(display_name_);
    if (display_ == nullptr) return;
    record_ = std::make_unique<HeldKeysRecord>(display_);
    ReleaseStrayKeys(display_, record_->name());
    record_->Claim();
  }

  // The record on the server follows the notes taken.
  void Publish() {
    if (record_ == nullptr || !changed_) return;
    record_->Write(keys_);
    changed_ = false;
  }

  [[noreturn]] void LetGo() {
    if (keys_.held.any()) Connect();
    if (display_ != nullptr) {
      for (int round = 0; round < 2 && keys_.held.any(); ++round) {
        if (round > 0) Pause(kSecondReleaseMs);
        for (unsigned code = 0; code < keys_.held.size(); ++code) {
          if (keys_.held.test(code)) LetGoOfKey(display_, code, keys_.repeat.test(code));
        }
        XSync(display_, False);
      }
      record_.reset();
      XCloseDisplay(display_);
    }
    _exit(0);
  }

 private:
  static void Pause(int ms) {
    timespec wait{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0) {
    }
  }

  const char* display_name_;
  Display* display_ = nullptr;
  bool tried_ = false;
  std::unique_ptr<HeldKeysRecord> record_;
  HeldKeys keys_;
  bool changed_ = false;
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
  // The record stands before the program's first key.
  watcher.Connect();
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
    watcher.Publish();
  }
}

}  // namespace quillor::platform::x11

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
#include "platform/x11/watched_keys.h"

namespace quillor::platform::x11 {
namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }
[[noreturn]] int EndOnLostServer(Display*) { _exit(0); }

class Watcher {
 public:
  Watcher(const WatchedKeys& keys, const char* display_name) : keys_(keys), display_name_(display_name) {}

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

  // The record on the server follows the keys held now.
  void Publish() {
    if (record_ == nullptr) return;
    const HeldKeys now = keys_.Read();
    if (now == published_) return;
    record_->Write(now);
    published_ = now;
  }

  // The program is gone: what it still holds is final.
  [[noreturn]] void LetGo() {
    const HeldKeys left = keys_.Read();
    if (left.held.any()) Connect();
    if (display_ != nullptr) {
      for (int round = 0; round < 2 && left.held.any(); ++round) {
        if (round > 0) Pause(kSecondReleaseMs);
        for (unsigned code = 0; code < left.held.size(); ++code) {
          if (left.held.test(code)) LetGoOfKey(display_, code, left.repeat.test(code));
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

  const WatchedKeys& keys_;
  const char* display_name_;
  Display* display_ = nullptr;
  bool tried_ = false;
  std::unique_ptr<HeldKeysRecord> record_;
  HeldKeys published_;  // none yet
};

// Takes the wake-ups sent so far; false once the socket is closed.
bool TakeWakeUps(int channel) {
  for (;;) {
    char wake[64];
    ssize_t got = recv(channel, wake, sizeof wake, MSG_DONTWAIT);
    if (got > 0) continue;
    if (got < 0 && errno == EINTR) continue;
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

}  // namespace

void RunKeyWatcher(int channel, const WatchedKeys& keys, pid_t program, const char* display_name) {
  // Signals sent to the whole group (a terminal's, a logout's SIGTERM) are
  // the program's to act on; the watcher ends when the program does.
  for (int sig : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE}) std::signal(sig, SIG_IGN);
  // The program started it with every signal blocked.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  XSetErrorHandler(IgnoreError);
  XSetIOErrorHandler(EndOnLostServer);
  Watcher watcher(keys, display_name);
  int process = -1;
  if (getppid() == program) process = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
  if (getppid() != program) watcher.LetGo();  // the program is already gone
  // The keys held before the record's name was claimed are recorded at
  // once.
  watcher.Connect();
  watcher.Publish();
  for (;;) {
    pollfd fds[2] = {{channel, POLLIN, 0}, {process, POLLIN, 0}};
    int ready = poll(fds, process >= 0 ? 2 : 1, -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      watcher.LetGo();
    }
    if (fds[0].revents != 0 && !TakeWakeUps(channel)) watcher.LetGo();
    if (process >= 0 && fds[1].revents != 0) watcher.LetGo();
    watcher.Publish();
  }
}

}  // namespace quillor::platform::x11

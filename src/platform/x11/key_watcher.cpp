#include "platform/x11/key_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/x11/key_watcher_process.h"

namespace quillor::platform::x11 {
namespace {

// The channel of the process's one watcher, -1 for none.
int g_channel = -1;

// How long the program waits at its end for the watcher to exit.
constexpr int kExitWaitMs = 500;

void Send(WatcherNote note) {
  if (g_channel < 0) return;
  // A full or closed socket loses the note rather than stall the program.
  send(g_channel, &note, sizeof note, MSG_DONTWAIT | MSG_NOSIGNAL);
}

}  // namespace

KeyWatcher::KeyWatcher(const char* display_name) {
  if (g_channel >= 0) return;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
  const std::string name = display_name != nullptr ? display_name : "";
  const pid_t program = getpid();
  std::fflush(nullptr);
  // No signal reaches the watcher before it has chosen which it ignores.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  pid_ = fork();
  if (pid_ == 0) {
    // Keep only the standard streams and the channel.
    if (ends[0] != 3) close(ends[0]);
    if (ends[1] != 3) dup2(ends[1], 3);
    close_range(4, ~0U, 0);
    RunKeyWatcher(3, program, display_name != nullptr ? name.c_str() : nullptr);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  close(ends[1]);
  if (pid_ < 0) {
    close(ends[0]);
    return;
  }
  channel_ = ends[0];
  g_channel = channel_;
}

KeyWatcher::~KeyWatcher() {
  if (pid_ <= 0) return;
  if (g_channel == channel_) g_channel = -1;
  close(channel_);
  for (int waited = 0; waited < kExitWaitMs; waited += 10) {
    if (waitpid(pid_, nullptr, WNOHANG) != 0) return;
    poll(nullptr, 0, 10);
  }
}

void KeyWatcher::NoteHeld(unsigned code, bool repeat) {
  Send({WatcherNote::kHeld, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(repeat ? 1 : 0), 0});
}

void KeyWatcher::NoteReleased(unsigned code) { Send({WatcherNote::kReleased, static_cast<std::uint8_t>(code), 0, 0}); }

}  // namespace quillor::platform::x11

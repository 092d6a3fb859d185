#include "platform/x11/key_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/x11/key_watcher_process.h"
#include "platform/x11/watched_keys.h"

namespace quillor::platform::x11 {
namespace {

// The channel of the process's one watcher, -1 for none, and the keys it
// watches.
int g_channel = -1;
WatchedKeys* g_keys = nullptr;

// How long the program waits at its end for the watcher to exit.
constexpr int kExitWaitMs = 500;

// Has the watcher look at the keys again.
void Wake() {
  if (g_channel < 0) return;
  // A full socket has a wake-up in it already; a closed one has no reader.
  const char wake = 1;
  send(g_channel, &wake, sizeof wake, MSG_DONTWAIT | MSG_NOSIGNAL);
}

}  // namespace

KeyWatcher::KeyWatcher(const char* display_name) {
  if (g_channel >= 0) return;
  int ends[2];
  WatchedKeys* keys = WatchedKeys::Map();
  if (keys == nullptr) return;
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
    WatchedKeys::Unmap(keys);
    return;
  }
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
    RunKeyWatcher(3, *keys, program, display_name != nullptr ? name.c_str() : nullptr);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  close(ends[1]);
  if (pid_ < 0) {
    close(ends[0]);
    WatchedKeys::Unmap(keys);
    return;
  }
  channel_ = ends[0];
  keys_ = keys;
  g_channel = channel_;
  g_keys = keys_;
}

KeyWatcher::~KeyWatcher() {
  if (pid_ <= 0) return;
  if (g_channel == channel_) {
    g_channel = -1;
    g_keys = nullptr;
  }
  close(channel_);
  WatchedKeys::Unmap(keys_);
  for (int waited = 0; waited < kExitWaitMs; waited += 10) {
    if (waitpid(pid_, nullptr, WNOHANG) != 0) return;
    poll(nullptr, 0, 10);
  }
}

void KeyWatcher::NoteHeld(unsigned code, bool repeat) {
  if (g_keys == nullptr) return;
  g_keys->MarkHeld(code, repeat);
  Wake();
}

void KeyWatcher::NoteReleased(unsigned code) {
  if (g_keys == nullptr) return;
  g_keys->MarkReleased(code);
  Wake();
}

}  // namespace quillor::platform::x11

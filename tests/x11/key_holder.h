// A stand-in for the program in a child process: its own key watcher and
// game link hold and let go of keys as the program's scripts do, then it
// waits, at that point, for the test to end it.
#pragma once

#include <sys/types.h>

#include <vector>

namespace quillor::testing {

struct KeyStep {
  int vk;
  bool up;
  // The step's requests leave now, as at a script's wait; the server has
  // them before the next step.
  bool flush;
};

struct KeyHolderOptions {
  bool own_group = false;    // a process group of its own, its watcher in it
  bool ignore_term = false;  // the holder (not its watcher) ignores SIGTERM
  // The watcher is stopped (SIGSTOP) before this step, until
  // ContinueWatcher: 0 as soon as it is forked, a later step once its
  // record lists a key. -1: never.
  int stop_watcher_at = -1;
};

class KeyHolder {
 public:
  explicit KeyHolder(const std::vector<KeyStep>& steps, KeyHolderOptions options = {});
  // Kills the holder if it still runs, continues its watcher and waits for
  // the watcher's end.
  ~KeyHolder();
  KeyHolder(const KeyHolder&) = delete;
  KeyHolder& operator=(const KeyHolder&) = delete;

  // The steps are done (within 10 s of the start).
  bool ready() const { return watcher_ > 0; }
  pid_t pid() const { return pid_; }
  pid_t watcher() const { return watcher_; }
  // Sends `sig` to the holder, or to its whole group.
  void Send(int sig, bool group = false);
  // SIGKILL to the holder alone; whether it ended within 5 s.
  bool Kill();
  void ContinueWatcher();

 private:
  pid_t pid_ = -1;
  pid_t watcher_ = -1;
};

}  // namespace quillor::testing

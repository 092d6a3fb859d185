// SIGINT, SIGTERM, SIGHUP and SIGQUIT become a request to quit that the event loop picks
// up, so the program ends through its normal unload and releases the keys
// it holds. The handler only sets a flag and writes a byte to a pipe that
// a sleeping wait watches.
#pragma once

namespace quillor::platform::x11 {

class QuitSignals {
 public:
  // Installs the handlers; the destructor puts the previous ones back.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // True once per signal received since the last call.
  static bool TakeRequest();
  static bool Pending();
  // Readable once a signal came; -1 when no pipe could be made.
  static int wake_fd();
  // Empties the pipe, so it wakes no later sleep; the request itself stays
  // (a handler sets it before it writes).
  static void DrainWake();
};

}  // namespace quillor::platform::x11

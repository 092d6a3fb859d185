// SIGINT, SIGTERM, SIGHUP and SIGQUIT become a request to quit that the event loop picks
// up, so the program ends through its normal unload and releases the keys
// it holds. The handler only sets a flag.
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
};

}  // namespace quillor::platform::x11

// A private X server with a real window manager on it: an Xvfb of its own
// and openbox, which frames, focuses and iconifies windows the way a
// desktop does. Nothing of another server is touched.
#pragma once

#include <sys/types.h>

#include <string>

namespace quillor::testing {

class ManagedDisplay {
 public:
  // Both programs can be found on PATH.
  static bool Available();

  // Starts the server, then the manager, and returns once the manager has
  // taken the screen (or failed: see ready()).
  ManagedDisplay();
  // Ends the manager, then the server.
  ~ManagedDisplay();
  ManagedDisplay(const ManagedDisplay&) = delete;
  ManagedDisplay& operator=(const ManagedDisplay&) = delete;

  bool ready() const { return ready_; }
  // The display's name, such as ":5".
  const std::string& name() const { return name_; }

 private:
  bool StartServer();
  bool StartManager();

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string name_;
  std::string home_;  // the manager's own config and cache folders
  bool ready_ = false;
};

}  // namespace quillor::testing

// Xlib has one handler for a lost server connection for the whole
// process; it ends the program. Ours first runs the clean-up of every
// connection that still stands, so a window killed with xkill (SDL's
// connection gone) still releases our keys through the game link's own
// connection.
#pragma once

#include <X11/Xlib.h>

#include <functional>

namespace quillor::platform::x11 {

class LostConnectionCleanup {
 public:
  // `cleanup` runs when another connection of this process is lost.
  LostConnectionCleanup(Display* display, std::function<void()> cleanup);
  ~LostConnectionCleanup();
  LostConnectionCleanup(const LostConnectionCleanup&) = delete;
  LostConnectionCleanup& operator=(const LostConnectionCleanup&) = delete;

 private:
  static int OnLost(Display* lost);

  Display* display_;
  std::function<void()> cleanup_;
  LostConnectionCleanup* next_;
};

}  // namespace quillor::platform::x11

// Catches the X protocol errors of one Display for the length of a scope,
// so a window that vanished between two requests is an answer, not the
// end of the program. Errors of other displays go to the previous handler.
#pragma once

#include <X11/Xlib.h>

namespace quillor::platform::x11 {

class XErrorTrap {
 public:
  // kAwaitingReplies: every request of the scope waits for its reply, so
  // its error has come by the time it returns and no sync is needed.
  enum class Requests { kAny, kAwaitingReplies };

  explicit XErrorTrap(Display* display, Requests requests = Requests::kAny);
  // Waits for the server to answer every request made in the scope.
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Syncs (unless awaiting replies) and tells whether any request of the
  // scope so far failed.
  bool Failed();

 private:
  Display* display_;
  XErrorTrap* outer_;
  int (*previous_)(Display*, XErrorEvent*);
  int errors_ = 0;
  bool sync_;

  static int OnError(Display* display, XErrorEvent* event);
};

}  // namespace quillor::platform::x11

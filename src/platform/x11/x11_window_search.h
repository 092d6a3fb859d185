// Finds a window of another program by its exact title.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <string_view>

namespace quillor::platform::x11 {

class WindowSearch {
 public:
  explicit WindowSearch(Display* display);

  // The first window, from the top of the stack down, whose _NET_WM_NAME
  // (UTF-8) or WM_NAME is exactly `title`: a top-level window or one of
  // its descendants a few levels down (window managers put the program's
  // window inside a frame). 0 when none has it.
  Window Find(std::string_view title);
  Window last_found() const { return last_found_; }
  // The window still exists.
  bool Exists(Window window);
  bool HasTitle(Window window, std::string_view title);
  // The child of the root that holds `window` (itself when it is one); 0
  // when it no longer exists.
  Window TopLevel(Window window);

 private:
  Window Search(Window parent, std::string_view title, int depth);
  bool PropertyIs(Window window, Atom property, Atom type, std::string_view text);

  Display* display_;
  Atom net_wm_name_;
  Atom utf8_string_;
  Window last_found_ = 0;  // checked first: the game seldom changes window
};

}  // namespace quillor::platform::x11

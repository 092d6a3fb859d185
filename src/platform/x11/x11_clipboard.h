// The text of the CLIPBOARD selection for a paste, asked of its owner on a
// connection of our own with a time limit. An owner that does not answer
// in time gives no text; the selection is only read, never taken over, so
// the user's clipboard stays as it was.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

struct _XDisplay;

namespace quillor::platform::x11 {

class X11Clipboard {
 public:
  // Connects on the first paste, to `display_name` (nullptr: $DISPLAY).
  explicit X11Clipboard(const char* display_name = nullptr);
  ~X11Clipboard();
  X11Clipboard(const X11Clipboard&) = delete;
  X11Clipboard& operator=(const X11Clipboard&) = delete;

  // The clipboard's text as UTF-8: empty when there is none, it is no
  // text, it is very large or it did not come within `limit`; nullopt
  // without an X display.
  // `meanwhile` runs every few ms while the answer is awaited (the owner
  // may be this very program, answering in its own event loop).
  std::optional<std::string> Text(const std::function<void()>& meanwhile,
                                  std::chrono::milliseconds limit = std::chrono::milliseconds(250));

 private:
  bool Connect();
  // Asks for the selection as `target` and reads the answer; false when
  // the owner refused or did not answer by `deadline`.
  bool Convert(unsigned long target, std::chrono::steady_clock::time_point deadline,
               const std::function<void()>& meanwhile, std::string& out);

  std::string display_name_;
  bool use_default_ = true;
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  bool tried_ = false;
};

}  // namespace quillor::platform::x11

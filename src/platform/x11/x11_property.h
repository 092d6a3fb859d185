// Reads a window property in one request.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace quillor::platform::x11 {

struct Property {
  Atom type = None;
  int format = 0;               // 8, 16 or 32
  std::string bytes;            // format 8
  std::vector<unsigned long> longs;  // format 32, as Xlib hands them out
  bool complete = true;         // false when longer than asked for
};

// The property's value up to `most_longs` 32-bit units, of `type`
// (AnyPropertyType for any); nullopt when absent, of another type, or the
// window is gone. `remove` deletes it once read.
std::optional<Property> ReadProperty(Display* display, Window window, Atom property, Atom type, long most_longs,
                                     bool remove = false);

}  // namespace quillor::platform::x11

#include "platform/x11/x11_property.h"

#include "platform/x11/x11_error_trap.h"

namespace quillor::platform::x11 {

std::optional<Property> ReadProperty(Display* display, Window window, Atom property, Atom type, long most_longs,
                                     bool remove) {
  XErrorTrap trap(display);
  Property out;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, most_longs, remove ? True : False, type,
                                        &out.type, &out.format, &items, &after, &value);
  // A property of another type answers its type and no value.
  const bool read = status == Success && value != nullptr && out.type != None &&
                    (type == AnyPropertyType || out.type == type);
  if (read && out.format == 8) out.bytes.assign(reinterpret_cast<const char*>(value), items);
  if (read && out.format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(value);
    out.longs.assign(longs, longs + items);
  }
  out.complete = after == 0;
  if (value != nullptr) XFree(value);
  if (!read || trap.Failed()) return std::nullopt;
  return out;
}

}  // namespace quillor::platform::x11

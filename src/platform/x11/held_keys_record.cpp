#include "platform/x11/held_keys_record.h"

#include <X11/Xatom.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_property.h"

namespace quillor::platform::x11 {
namespace {

constexpr std::string_view kPrefix = "_QUILLOR_HELD_KEYS_";
// An item of a record: the keycode, and this bit for a key that repeats.
constexpr unsigned long kRepeatBit = 0x100;
// The keycodes X has, and so the most items a record can have.
constexpr unsigned long kMinKeycode = 8;
constexpr unsigned long kMaxKeycode = 255;
constexpr long kMostItems = kMaxKeycode - kMinKeycode + 1;

// The keys of a record exactly as Write makes it: INTEGER items of 32
// bits, each a keycode with no bit but the repeat bit besides, one per
// key; nullopt for anything else (another program's, a damaged one).
std::optional<HeldKeys> Parse(const Property& property) {
  if (property.type != XA_INTEGER || property.format != 32 || !property.complete || property.longs.empty()) {
    return std::nullopt;
  }
  HeldKeys keys;
  for (unsigned long item : property.longs) {
    const unsigned long code = item & ~kRepeatBit;
    if (code < kMinKeycode || code > kMaxKeycode || keys.held.test(code)) return std::nullopt;
    keys.held.set(code);
    keys.repeat.set(code, (item & kRepeatBit) != 0);
  }
  return keys;
}

// The records' names among the root window's properties.
std::vector<Atom> RecordNames(Display* display) {
  std::vector<Atom> records;
  int count = 0;
  Atom* properties = XListProperties(display, DefaultRootWindow(display), &count);
  if (properties == nullptr) return records;
  std::vector<char*> names(static_cast<size_t>(count));
  if (count > 0 && XGetAtomNames(display, properties, count, names.data()) != 0) {
    for (int i = 0; i < count; ++i) {
      if (std::string_view(names[static_cast<size_t>(i)]).starts_with(kPrefix)) records.push_back(properties[i]);
    }
  }
  for (char* name : names) {
    if (name != nullptr) XFree(name);
  }
  XFree(properties);
  return records;
}

}  // namespace

HeldKeysRecord::HeldKeysRecord(Display* display) : display_(display) {
  XSetWindowAttributes attributes{};
  window_ = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, 0,
                          &attributes);
  char name[64];
  std::snprintf(name, sizeof name, "%.*s%lx", static_cast<int>(kPrefix.size()), kPrefix.data(), window_);
  name_ = XInternAtom(display, name, False);
}

HeldKeysRecord::~HeldKeysRecord() {
  XDeleteProperty(display_, DefaultRootWindow(display_), name_);
  XDestroyWindow(display_, window_);
  XSync(display_, False);
}

void HeldKeysRecord::Claim() { XSetSelectionOwner(display_, name_, window_, CurrentTime); }

void HeldKeysRecord::Write(const HeldKeys& keys) {
  std::vector<long> items;
  for (unsigned code = 0; code < keys.held.size(); ++code) {
    if (keys.held.test(code)) items.push_back(static_cast<long>(code | (keys.repeat.test(code) ? kRepeatBit : 0)));
  }
  if (items.empty()) {
    XDeleteProperty(display_, DefaultRootWindow(display_), name_);
  } else {
    XChangeProperty(display_, DefaultRootWindow(display_), name_, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
  }
  XFlush(display_);
}

HeldKeysRecords ReadHeldKeysRecords(Display* display, bool take_dead, Atom only) {
  HeldKeysRecords records;
  // No record changes hands while they are read.
  XGrabServer(display);
  {
    XErrorTrap trap(display);
    const std::vector<Atom> names = only != None ? std::vector<Atom>{only} : RecordNames(display);
    for (Atom name : names) {
      const bool live = XGetSelectionOwner(display, name) != None;
      const auto property = ReadProperty(display, DefaultRootWindow(display), name, AnyPropertyType, kMostItems);
      if (!property) continue;
      const std::optional<HeldKeys> keys = Parse(*property);
      // By a request of its own: the server ignores a read's delete for a
      // property of another type or read in part.
      if (take_dead && (!live || !keys)) XDeleteProperty(display, DefaultRootWindow(display), name);
      if (!keys) continue;
      if (live) {
        records.live |= keys->held;
      } else {
        records.dead.push_back(*keys);
      }
    }
  }
  XUngrabServer(display);
  XSync(display, False);
  return records;
}

}  // namespace quillor::platform::x11

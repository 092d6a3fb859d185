#include "platform/x11/x11_window_search.h"

#include <X11/Xatom.h>

#include <cstring>

#include "platform/x11/x11_error_trap.h"

namespace quillor::platform::x11 {
namespace {

// Root, frame, the program's window and perhaps a wrapper between them.
constexpr int kMaxDepth = 3;
// Titles longer than this are no match for ours anyway.
constexpr long kMaxTitleLongs = 256;

}  // namespace

WindowSearch::WindowSearch(Display* display)
    : display_(display),
      net_wm_name_(XInternAtom(display, "_NET_WM_NAME", False)),
      utf8_string_(XInternAtom(display, "UTF8_STRING", False)) {}

bool WindowSearch::PropertyIs(Window window, Atom property, Atom type, std::string_view text) {
  Atom actual_type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  int status = XGetWindowProperty(display_, window, property, 0, kMaxTitleLongs, False, type, &actual_type,
                                  &format, &items, &after, &value);
  bool match = status == Success && value != nullptr && format == 8 && after == 0 && items == text.size() &&
               std::memcmp(value, text.data(), text.size()) == 0;
  if (value != nullptr) XFree(value);
  return match;
}

bool WindowSearch::HasTitle(Window window, std::string_view title) {
  return PropertyIs(window, net_wm_name_, utf8_string_, title) ||
         PropertyIs(window, XA_WM_NAME, AnyPropertyType, title);
}

bool WindowSearch::Exists(Window window) {
  if (window == 0) return false;
  XErrorTrap trap(display_);
  XWindowAttributes attributes;
  return XGetWindowAttributes(display_, window, &attributes) != 0 && !trap.Failed();
}

Window WindowSearch::TopLevel(Window window) {
  XErrorTrap trap(display_);
  Window root = DefaultRootWindow(display_);
  while (window != 0 && window != root) {
    Window up_root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &up_root, &up, &children, &count) == 0) return 0;
    if (children != nullptr) XFree(children);
    if (up == root) return window;
    window = up;
  }
  return 0;
}

Window WindowSearch::Search(Window parent, std::string_view title, int depth) {
  Window root = 0;
  Window up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display_, parent, &root, &up, &children, &count) == 0) return 0;
  Window found = 0;
  // The list runs bottom to top; the topmost match wins.
  for (unsigned int i = count; i-- > 0 && found == 0;) {
    if (HasTitle(children[i], title)) found = children[i];
  }
  for (unsigned int i = count; depth < kMaxDepth && i-- > 0 && found == 0;) {
    found = Search(children[i], title, depth + 1);
  }
  if (children != nullptr) XFree(children);
  return found;
}

Window WindowSearch::Find(std::string_view title) {
  XErrorTrap trap(display_);
  if (last_found_ != 0) {
    bool still = HasTitle(last_found_, title);
    if (!trap.Failed() && still) return last_found_;
    last_found_ = 0;
  }
  // A window destroyed during the walk makes its requests fail; those
  // answers just count as "not this one".
  last_found_ = Search(DefaultRootWindow(display_), title, 1);
  return last_found_;
}

}  // namespace quillor::platform::x11

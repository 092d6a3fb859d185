#include "platform/x11/x11_window_search.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <optional>
#include <utility>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_property.h"

namespace quillor::platform::x11 {
namespace {

// Root, frame, the program's window and perhaps a wrapper between them.
constexpr int kMaxDepth = 3;
// Titles longer than this are no match for ours anyway.
constexpr long kMaxTitleLongs = 256;
constexpr long kMaxClients = 4096;

constexpr long kFollowedEvents = PropertyChangeMask | StructureNotifyMask | FocusChangeMask;

}  // namespace

WindowSearch::WindowSearch(Display* display)
    : display_(display),
      root_(DefaultRootWindow(display)),
      net_wm_name_(XInternAtom(display, "_NET_WM_NAME", False)),
      utf8_string_(XInternAtom(display, "UTF8_STRING", False)),
      wm_state_(XInternAtom(display, "WM_STATE", False)),
      client_list_(XInternAtom(display, "_NET_CLIENT_LIST", False)),
      active_window_(XInternAtom(display, "_NET_ACTIVE_WINDOW", False)),
      wm_check_(XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)) {
  // Select first, then read: whatever changes after the read is told.
  XSelectInput(display_, root_, SubstructureNotifyMask | PropertyChangeMask);
  ScanTree(root_, 1);
  ReadClientList();
  ReadActiveWindow();
  SeedFocus(0);
  started_ = true;
}

bool WindowSearch::ReadText(Window window, Atom property, Atom type, std::string& out) {
  std::optional<Property> value = ReadProperty(display_, window, property, type, kMaxTitleLongs);
  if (!value || value->format != 8 || !value->complete) return false;
  out = std::move(value->bytes);
  return true;
}

void WindowSearch::ReadTitle(Window window, Known& known) {
  std::string title;
  if (!ReadText(window, net_wm_name_, utf8_string_, title)) ReadText(window, XA_WM_NAME, AnyPropertyType, title);
  known.title = std::move(title);
}

std::vector<unsigned long> WindowSearch::ReadLongs(Window window, Atom property, Atom type, long most) {
  std::optional<Property> value = ReadProperty(display_, window, property, type, most);
  return value && value->format == 32 ? std::move(value->longs) : std::vector<unsigned long>();
}

void WindowSearch::ReadWmState(Window window, Known& known) {
  std::vector<unsigned long> state = ReadLongs(window, wm_state_, wm_state_, 1);
  known.iconic = !state.empty() && state[0] == IconicState;
}

void WindowSearch::Follow(Window window) {
  if (window == 0 || window == root_ || known_.count(window) != 0) return;
  Known known;
  {
    XErrorTrap trap(display_);
    XSelectInput(display_, window, kFollowedEvents);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) == 0 || trap.Failed()) return;  // gone already
    known.mapped = attributes.map_state != IsUnmapped;
  }
  ReadTitle(window, known);
  ReadWmState(window, known);
  known_.emplace(window, std::move(known));
  // It may have taken the focus before we followed it (a manager focuses
  // a window as it maps it), and no focus event would tell us so.
  if (started_) SeedFocus(window);
}

void WindowSearch::ScanTree(Window parent, int depth) {
  Window root = 0;
  Window up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  {
    XErrorTrap trap(display_);
    if (XQueryTree(display_, parent, &root, &up, &children, &count) == 0 || trap.Failed()) return;
  }
  for (unsigned int i = 0; i < count; ++i) {
    Window child = children[i];
    if (depth == 1) {
      Follow(child);
    } else {
      // Inside a frame only the titled window counts.
      Known probe;
      ReadTitle(child, probe);
      if (!probe.title.empty()) Follow(child);
    }
    if (depth < kMaxDepth) ScanTree(child, depth + 1);
  }
  if (children != nullptr) XFree(children);
}

void WindowSearch::ReadClientList() {
  for (unsigned long window : ReadLongs(root_, client_list_, XA_WINDOW, kMaxClients)) Follow(static_cast<Window>(window));
}

void WindowSearch::ReadActiveWindow() {
  std::vector<unsigned long> active = ReadLongs(root_, active_window_, XA_WINDOW, 1);
  active_ = active.empty() ? 0 : static_cast<Window>(active[0]);
}

void WindowSearch::SeedFocus(Window only) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  XErrorTrap trap(display_);
  // The focus window and every window around it.
  for (int level = 0; focus != None && focus != PointerRoot && focus != root_ && level < 16; ++level) {
    if (only == 0 || focus == only) {
      auto it = known_.find(focus);
      if (it != known_.end()) it->second.focused = true;
      if (focus == only) break;
    }
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, focus, &root, &up, &children, &count) == 0) break;
    if (children != nullptr) XFree(children);
    focus = up;
  }
}

bool WindowSearch::Handle(const XEvent& event) {
  auto known = [&](Window window) -> Known* {
    auto it = known_.find(window);
    return it == known_.end() ? nullptr : &it->second;
  };
  switch (event.type) {
    case CreateNotify:
      if (event.xcreatewindow.parent == root_) Follow(event.xcreatewindow.window);
      return true;
    case DestroyNotify:
      known_.erase(event.xdestroywindow.window);
      return true;
    case ReparentNotify:
      if (event.xreparent.parent == root_) Follow(event.xreparent.window);
      return true;
    case MapNotify:
      if (Known* k = known(event.xmap.window)) k->mapped = true;
      return true;
    case UnmapNotify:
      if (Known* k = known(event.xunmap.window)) k->mapped = k->focused = false;
      return true;
    case PropertyNotify: {
      const XPropertyEvent& p = event.xproperty;
      if (p.window == root_) {
        if (p.atom == client_list_) ReadClientList();
        if (p.atom == active_window_) ReadActiveWindow();
      } else if (Known* k = known(p.window)) {
        if (p.atom == net_wm_name_ || p.atom == XA_WM_NAME) ReadTitle(p.window, *k);
        if (p.atom == wm_state_) ReadWmState(p.window, *k);
      }
      return true;
    }
    case FocusIn:
    case FocusOut: {
      const XFocusChangeEvent& f = event.xfocus;
      Known* k = known(f.window);
      // Pointer-root focus follows the pointer, not the window.
      if (k == nullptr || f.detail == NotifyPointer || f.detail == NotifyPointerRoot || f.detail == NotifyDetailNone) {
        return true;
      }
      // While another client grabs the keyboard, keys go to it whatever
      // has the focus; every focus event tells whether a grab is on.
      grabbed_ = f.mode == NotifyGrab || f.mode == NotifyWhileGrabbed;
      // Focus moving into a window inside it stays with it.
      if (event.type == FocusIn) {
        k->focused = true;
      } else if (f.detail != NotifyInferior) {
        k->focused = false;
      }
      return true;
    }
    case ConfigureNotify:
    case GravityNotify:
    case CirculateNotify:
      return true;
    default:
      return false;
  }
}

Window WindowSearch::Find(std::string_view title) const {
  if (title.empty()) return 0;
  Window found = 0;
  for (const auto& [window, known] : known_) {
    if (known.title != title) continue;
    // A viewable one before one that is not.
    if (found == 0 || (known.mapped && !known.iconic)) found = window;
    if (known.mapped && !known.iconic) break;
  }
  return found;
}

bool WindowSearch::ManagerRuns() {
  std::vector<unsigned long> wm = ReadLongs(root_, wm_check_, XA_WINDOW, 1);
  return !wm.empty() && Exists(static_cast<Window>(wm[0]));
}

bool WindowSearch::Exists(Window window) {
  if (window == 0) return false;
  if (known_.count(window) != 0) return true;
  XErrorTrap trap(display_);
  XWindowAttributes attributes;
  return XGetWindowAttributes(display_, window, &attributes) != 0 && !trap.Failed();
}

bool WindowSearch::Iconic(Window window) {
  auto it = known_.find(window);
  if (it != known_.end()) return !it->second.mapped || it->second.iconic;
  if (window == 0) return false;
  XErrorTrap trap(display_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0 || trap.Failed()) return false;
  return attributes.map_state != IsViewable;
}

void WindowSearch::RecheckGrab() {
  // Another client's grab refuses ours; ours, when it is had, is let go
  // of at once.
  if (XGrabKeyboard(display_, root_, False, GrabModeAsync, GrabModeAsync, CurrentTime) != GrabSuccess) return;
  XUngrabKeyboard(display_, CurrentTime);
  // The focus events of our grab and ungrab are read together after the
  // sync; the ungrab's, the last, tells no grab.
  XSync(display_, False);
  grabbed_ = false;
}

Window WindowSearch::Focused(Window preferred) {
  if (grabbed_) RecheckGrab();
  if (grabbed_) return 0;
  auto preferred_it = known_.find(preferred);
  if (preferred_it != known_.end() && preferred_it->second.focused) return preferred;
  for (const auto& [window, known] : known_) {
    if (known.focused) return window;
  }
  auto it = known_.find(active_);
  if (it != known_.end()) return 0;  // the manager says active, the server says otherwise
  return active_;
}

}  // namespace quillor::platform::x11

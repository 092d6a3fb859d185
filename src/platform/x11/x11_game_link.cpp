#include "platform/x11/x11_game_link.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include "platform/host.h"
#include "platform/x11/key_guard.h"
#include "platform/x11/virtual_keys.h"
#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_window_search.h"

namespace quillor::platform::x11 {
namespace {

// One colour channel of a pixel value, scaled to 0..255.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  unsigned long bits = mask >> shift;
  unsigned long value = (pixel & mask) >> shift;
  return static_cast<std::uint32_t>(value * 255 / bits);
}

}  // namespace

X11GameLink::X11GameLink(const char* display_name) {
  display_ = XOpenDisplay(display_name);
  if (display_ == nullptr) return;
  search_ = std::make_unique<WindowSearch>(display_);
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  xtest_ = XTestQueryExtension(display_, &event_base, &error_base, &major, &minor) != 0;
  if (xtest_) guard_ = std::make_unique<KeyGuard>(display_);
  int opcode = 0;
  if (XQueryExtension(display_, "XInputExtension", &opcode, &event_base, &error_base)) {
    major = 2;
    minor = 2;
    if (XIQueryVersion(display_, &major, &minor) == Success) {
      unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
      XISetMask(bits, XI_RawKeyPress);
      XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
      XErrorTrap trap(display_);
      XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
      if (!trap.Failed()) xi_opcode_ = opcode;
    }
  }
}

X11GameLink::~X11GameLink() {
  if (display_ == nullptr) return;
  guard_.reset();
  search_.reset();
  XCloseDisplay(display_);
}

XWindow X11GameLink::FindWindow(std::string_view title) {
  if (display_ == nullptr || title.empty()) return 0;
  return search_->Find(title);
}

bool X11GameLink::WindowExists(XWindow window) { return display_ != nullptr && search_->Exists(window); }

bool X11GameLink::WindowIconic(XWindow window) {
  if (display_ == nullptr || window == 0) return false;
  XErrorTrap trap(display_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0 || trap.Failed()) return false;
  return attributes.map_state != IsViewable;
}

XWindow X11GameLink::FocusedWindow() {
  if (display_ == nullptr) return 0;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  if (focus == None || focus == PointerRoot) return 0;
  Window top = search_->TopLevel(focus);
  Window game = search_->last_found();
  if (game != 0 && top != 0 && search_->TopLevel(game) == top) return game;
  return top;
}

bool X11GameLink::WindowManagerRuns() {
  Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  Window wm = 0;
  if (XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW, &type, &format,
                         &items, &after, &value) == Success &&
      value != nullptr && format == 32 && items == 1) {
    wm = static_cast<Window>(*reinterpret_cast<unsigned long*>(value));
  }
  if (value != nullptr) XFree(value);
  return wm != 0 && search_->Exists(wm);
}

bool X11GameLink::RaiseWindow(XWindow window) {
  if (display_ == nullptr || window == 0) return false;
  bool wm = WindowManagerRuns();
  XErrorTrap trap(display_);
  XRaiseWindow(display_, window);
  if (wm) {
    // Ask the window manager to activate it: raise, focus, de-iconify.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: obeyed without focus-stealing checks
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
  } else {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable) {
      XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    }
  }
  return !trap.Failed();
}

void X11GameLink::KeyEvent(int virtual_key, bool key_up) {
  if (display_ == nullptr || !xtest_) return;
  std::uint32_t keysym = KeysymForVirtualKey(virtual_key);
  if (keysym == NoSymbol) return;
  KeyCode code = XKeysymToKeycode(display_, keysym);
  if (code == 0) return;
  if (key_up) {
    guard_->Release(code);
  } else {
    guard_->Press(code);
  }
  XFlush(display_);
}

void X11GameLink::ReleaseHeldKeys() {
  if (guard_) guard_->ReleaseAll();
}

void X11GameLink::DrainRawPresses() {
  while (XEventsQueued(display_, QueuedAlready) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    XGenericEventCookie* cookie = &event.xcookie;
    if (cookie->type != GenericEvent || cookie->extension != xi_opcode_) continue;
    if (!XGetEventData(display_, cookie)) continue;
    if (cookie->evtype == XI_RawKeyPress) {
      auto* raw = static_cast<XIRawEvent*>(cookie->data);
      if (raw->detail >= 0 && raw->detail < 256) pressed_since_ask_.set(static_cast<size_t>(raw->detail));
    }
    XFreeEventData(display_, cookie);
  }
}

std::uint16_t X11GameLink::KeyState(int virtual_key) {
  if (display_ == nullptr) return 0;
  std::uint32_t keysym = KeysymForVirtualKey(virtual_key);
  if (keysym == NoSymbol) return 0;
  KeyCode code = XKeysymToKeycode(display_, keysym);
  if (code == 0) return 0;
  // The keymap reply comes after every event the server sent before it,
  // so the presses up to this moment are queued once it is back.
  char keys[32] = {};
  XQueryKeymap(display_, keys);
  DrainRawPresses();
  std::uint16_t state = 0;
  if ((keys[code / 8] >> (code % 8)) & 1) state |= 0x8000;
  if (pressed_since_ask_.test(code)) state |= 1;
  pressed_since_ask_.reset(code);
  return state;
}

std::uint32_t X11GameLink::Pixel(int x, int y) {
  if (display_ == nullptr) return kInvalidColor;
  int screen = DefaultScreen(display_);
  if (x < 0 || y < 0 || x >= DisplayWidth(display_, screen) || y >= DisplayHeight(display_, screen)) {
    return kInvalidColor;
  }
  XErrorTrap trap(display_);
  XImage* image = XGetImage(display_, RootWindow(display_, screen), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return kInvalidColor;
  unsigned long pixel = XGetPixel(image, 0, 0);
  Visual* visual = DefaultVisual(display_, screen);
  std::uint32_t color = kInvalidColor;
  if (visual->c_class == TrueColor || visual->c_class == DirectColor) {
    color = Channel(pixel, visual->red_mask) | Channel(pixel, visual->green_mask) << 8 |
            Channel(pixel, visual->blue_mask) << 16;
  } else {
    XColor entry{};
    entry.pixel = pixel;
    XQueryColor(display_, DefaultColormap(display_, screen), &entry);
    color = static_cast<std::uint32_t>(entry.red >> 8) | static_cast<std::uint32_t>(entry.green >> 8) << 8 |
            static_cast<std::uint32_t>(entry.blue >> 8) << 16;
  }
  XDestroyImage(image);
  return trap.Failed() ? kInvalidColor : color;
}

}  // namespace quillor::platform::x11

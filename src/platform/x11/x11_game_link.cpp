#include "platform/x11/x11_game_link.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "platform/host.h"
#include "platform/x11/key_set.h"
#include "platform/x11/key_guard.h"
#include "platform/x11/virtual_keys.h"
#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_socket_read.h"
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

// How long a raise waits for the window to be mapped and take the focus.
constexpr std::chrono::milliseconds kRaiseMoment{100};

}  // namespace

X11GameLink::X11GameLink(const char* display_name) {
  display_ = XOpenDisplay(display_name);
  if (display_ == nullptr) return;
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  xtest_ = XTestQueryExtension(display_, &event_base, &error_base, &major, &minor) != 0;
  if (xtest_) guard_ = std::make_unique<KeyGuard>(display_);
  raw_keys_.Start(display_);
  search_ = std::make_unique<WindowSearch>(display_);
}

X11GameLink::~X11GameLink() {
  if (display_ == nullptr) return;
  guard_.reset();
  search_.reset();
  XCloseDisplay(display_);
}

int X11GameLink::fd() const { return display_ != nullptr ? ConnectionNumber(display_) : -1; }

void X11GameLink::Flush() {
  // Xlib's flush also tries a read; flush only what there is.
  if (display_ == nullptr || !unsent_) return;
  XFlush(display_);
  unsent_ = false;
  if (guard_) guard_->Sent();
}

void X11GameLink::ReadEvents() {
  if (display_ == nullptr) return;
  // Read only what is there: an empty read is a wasted wake-up.
  ReadWhenReadable(display_, 0);
  HandleQueued();
}

void X11GameLink::HandleQueued() {
  // Xlib's own queue length: no lock, no call, on the tracker's every tick.
  while (XQLength(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == MappingNotify) {
      XRefreshKeyboardMapping(&event.xmapping);
      keycodes_.fill(-1);
      continue;
    }
    if (!raw_keys_.Handle(event)) search_->Handle(event);
  }
}

XWindow X11GameLink::FindWindow(std::string_view title) {
  if (display_ == nullptr || title.empty()) return 0;
  ReadEvents();
  last_title_.assign(title);
  return search_->Find(title);
}

bool X11GameLink::WindowExists(XWindow window) {
  if (display_ == nullptr) return false;
  ReadEvents();
  return search_->Exists(window);
}

bool X11GameLink::WindowIconic(XWindow window) {
  if (display_ == nullptr || window == 0) return false;
  ReadEvents();
  return search_->Iconic(window);
}

XWindow X11GameLink::FocusedWindow() {
  if (display_ == nullptr) return 0;
  ReadEvents();
  return search_->Focused(search_->Find(last_title_));
}

bool X11GameLink::WaitUntil(XWindow window, bool need_focus, std::chrono::steady_clock::time_point deadline) {
  bool synced = false;
  for (;;) {
    HandleQueued();
    if (!search_->Exists(window)) return false;
    if (!search_->Iconic(window) && (!need_focus || search_->Focused(window) == window)) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      if (synced) return false;
      // One round trip at the end: what the server did by now is read
      // before the answer is no.
      XSync(display_, False);
      synced = true;
      continue;
    }
    XFlush(display_);
    ReadWhenReadable(display_, static_cast<int>(left.count()) + 1);
  }
}

bool X11GameLink::RaiseWindow(XWindow window) {
  if (display_ == nullptr || window == 0) return false;
  ReadEvents();
  if (!search_->Exists(window)) return false;
  const auto deadline = std::chrono::steady_clock::now() + kRaiseMoment;
  bool sent = false;
  if (search_->ManagerRuns()) {
    // Ask the window manager to activate it: raise, focus, de-iconify.
    XErrorTrap trap(display_);
    XRaiseWindow(display_, window);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: obeyed without focus-stealing checks
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    sent = !trap.Failed();
  } else {
    // No manager: map it again if it was taken off the screen, and give
    // it the focus once it can take it.
    {
      XErrorTrap trap(display_);
      XMapRaised(display_, window);
      sent = !trap.Failed();
    }
    if (sent && WaitUntil(window, /*need_focus=*/false, deadline)) {
      XErrorTrap trap(display_);
      XSetInputFocus(display_, window, RevertToParent, CurrentTime);
      sent = !trap.Failed();
    }
  }
  // A moment for the focus to arrive: true only once the game has it.
  return sent && WaitUntil(window, /*need_focus=*/true, deadline);
}

void X11GameLink::KeyEvent(int virtual_key, bool key_up) {
  if (display_ == nullptr || !xtest_) return;
  unsigned code = Keycode(virtual_key);
  if (code == 0) return;
  // Queued only: the keys of a chord leave together at the next flush.
  unsent_ = true;
  if (key_up) {
    guard_->Release(code);
  } else {
    guard_->Press(code);
  }
}

void X11GameLink::ReleaseHeldKeys() {
  if (guard_) guard_->ReleaseAll();
}

unsigned X11GameLink::Keycode(int virtual_key) {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(keycodes_.size())) return 0;
  int& code = keycodes_[static_cast<size_t>(virtual_key)];
  if (code < 0) {
    std::uint32_t keysym = KeysymForVirtualKey(virtual_key);
    code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display_, keysym);
  }
  return static_cast<unsigned>(code);
}

std::uint16_t X11GameLink::KeyState(int virtual_key) {
  if (display_ == nullptr) return 0;
  unsigned code = Keycode(virtual_key);
  if (code == 0) return 0;
  if (!raw_keys_.started()) {
    // Without raw events only the state of this moment can be had.
    char keys[32] = {};
    XQueryKeymap(display_, keys);
    return KeyBit(keys, code) ? 0x8000 : 0;
  }
  HandleQueued();
  std::uint16_t state = raw_keys_.Down(code) ? 0x8000 : 0;
  if (raw_keys_.TakePressedBit(code)) state |= 1;
  return state;
}

KeyPresses X11GameLink::TakeKeyPresses(int virtual_key) {
  if (display_ == nullptr || !raw_keys_.started()) return {};
  unsigned code = Keycode(virtual_key);
  if (code == 0) return {};
  HandleQueued();
  return {raw_keys_.TakePresses(code), raw_keys_.Down(code)};
}

std::int64_t X11GameLink::KeyActivity() {
  if (display_ == nullptr || !raw_keys_.started()) return -1;
  HandleQueued();
  return raw_keys_.activity();
}

std::uint32_t X11GameLink::Pixel(int x, int y) {
  if (display_ == nullptr) return kInvalidColor;
  int screen = DefaultScreen(display_);
  if (x < 0 || y < 0 || x >= DisplayWidth(display_, screen) || y >= DisplayHeight(display_, screen)) {
    return kInvalidColor;
  }
  // One round trip per pixel: the image and the colour are replies.
  XErrorTrap trap(display_, XErrorTrap::Requests::kAwaitingReplies);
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

#include "x11/x_session.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "x11/keyboard_state.h"

namespace quillor::testing {
namespace {

constexpr int kButtons = 3;

template <typename T>
void Note(std::vector<T>& down, T what, bool is_down) {
  std::erase(down, what);
  if (is_down) down.push_back(what);
}

}  // namespace

XSession::XSession() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) return;
  for (int button = 1; button <= kButtons; ++button) XTestFakeButtonEvent(display_, button, False, CurrentTime);
  ReleaseKeysLeftDown(display_);
  RepeatTypedKeys(display_);
  XSync(display_, False);
}

XSession::~XSession() {
  if (display_ == nullptr) return;
  if (grabbing_) GrabKeyboard(false);
  for (int button : std::vector<int>(buttons_down_)) Button(button, false);
  for (std::uint32_t keysym : std::vector<std::uint32_t>(keys_down_)) Key(keysym, false);
  XCloseDisplay(display_);
}

int XSession::screen_width() const { return DisplayWidth(display_, DefaultScreen(display_)); }
int XSession::screen_height() const { return DisplayHeight(display_, DefaultScreen(display_)); }

void XSession::MovePointer(int x, int y) {
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XSync(display_, False);
}

void XSession::WarpPointer(int x, int y) {
  XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, x, y);
  XSync(display_, False);
}

void XSession::Button(int button, bool down) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), down ? True : False, CurrentTime);
  Note(buttons_down_, button, down);
  XSync(display_, False);
}

void XSession::Key(std::uint32_t keysym, bool down) {
  KeyCode code = XKeysymToKeycode(display_, keysym);
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  Note(keys_down_, keysym, down);
  XSync(display_, False);
}

bool XSession::GrabKeyboard(bool on) {
  if (!on) {
    XUngrabKeyboard(display_, CurrentTime);
    grabbing_ = false;
  } else {
    grabbing_ = XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync, GrabModeAsync,
                              CurrentTime) == GrabSuccess;
  }
  XSync(display_, False);
  return grabbing_ == on;
}

void XSession::FocusFollowsPointer() {
  XSetInputFocus(display_, PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

void XSession::Unmap(std::uint64_t window) {
  XUnmapWindow(display_, static_cast<Window>(window));
  XSync(display_, False);
}

std::uint64_t XSession::OwnClipboardSilently() {
  Window owner = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False), owner, CurrentTime);
  XSync(display_, False);
  return owner;
}

std::uint64_t XSession::ClipboardOwner() {
  return XGetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False));
}

std::vector<unsigned long> XSession::Property32(std::uint64_t window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  std::vector<unsigned long> out;
  if (XGetWindowProperty(display_, static_cast<Window>(window), XInternAtom(display_, name, False), 0, 1 << 16,
                         False, AnyPropertyType, &type, &format, &items, &after, &value) == Success &&
      value != nullptr && format == 32) {
    auto* longs = reinterpret_cast<unsigned long*>(value);
    // Xlib hands 32-bit items out as longs, sign-extended.
    for (unsigned long i = 0; i < items; ++i) out.push_back(longs[i] & 0xFFFFFFFFul);
  }
  if (value != nullptr) XFree(value);
  return out;
}

bool Eventually(const std::function<bool()>& done, int wait_ms) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace quillor::testing

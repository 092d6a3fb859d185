#include "platform/x11/x11_error_trap.h"

namespace quillor::platform::x11 {
namespace {

// The innermost trap; traps nest and live on one thread.
XErrorTrap* g_current = nullptr;

}  // namespace

XErrorTrap::XErrorTrap(Display* display, Requests requests)
    : display_(display), outer_(g_current), sync_(requests == Requests::kAny) {
  g_current = this;
  previous_ = XSetErrorHandler(&XErrorTrap::OnError);
}

XErrorTrap::~XErrorTrap() {
  if (sync_) XSync(display_, False);
  XSetErrorHandler(previous_);
  g_current = outer_;
}

bool XErrorTrap::Failed() {
  if (sync_) XSync(display_, False);
  return errors_ > 0;
}

int XErrorTrap::OnError(Display* display, XErrorEvent* event) {
  for (XErrorTrap* trap = g_current; trap != nullptr; trap = trap->outer_) {
    if (trap->display_ == display) {
      ++trap->errors_;
      return 0;
    }
  }
  XErrorTrap* outermost = g_current;
  while (outermost != nullptr && outermost->outer_ != nullptr) outermost = outermost->outer_;
  if (outermost != nullptr && outermost->previous_ != nullptr) return outermost->previous_(display, event);
  return 0;
}

}  // namespace quillor::platform::x11

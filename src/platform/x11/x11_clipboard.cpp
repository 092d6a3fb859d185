#include "platform/x11/x11_clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <utility>

#include "platform/x11/x11_property.h"
#include "platform/x11/x11_socket_read.h"

namespace quillor::platform::x11 {
namespace {

// More than anyone types into a text box; larger texts come in pieces
// (INCR), which a paste here does not take.
constexpr long kMostLongs = 64 * 1024 / 4;
constexpr long kMeanwhileMs = 5;

// ISO 8859-1 bytes as UTF-8.
std::string Latin1ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace

X11Clipboard::X11Clipboard(const char* display_name)
    : display_name_(display_name != nullptr ? display_name : ""), use_default_(display_name == nullptr) {}

X11Clipboard::~X11Clipboard() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool X11Clipboard::Connect() {
  if (tried_) return display_ != nullptr;
  tried_ = true;
  display_ = XOpenDisplay(use_default_ ? nullptr : display_name_.c_str());
  if (display_ == nullptr) return false;
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  return true;
}

bool X11Clipboard::Convert(unsigned long target, std::chrono::steady_clock::time_point deadline,
                           const std::function<void()>& meanwhile, std::string& out) {
  const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
  const Atom property = XInternAtom(display_, "QUILLOR_PASTE", False);
  // An answer to an earlier ask that came too late is no answer to this one.
  XEvent stale;
  while (XCheckTypedWindowEvent(display_, window_, SelectionNotify, &stale)) {
  }
  XDeleteProperty(display_, window_, property);
  XConvertSelection(display_, clipboard, target, property, window_, CurrentTime);
  XFlush(display_);
  XEvent event;
  for (;;) {
    if (XCheckTypedWindowEvent(display_, window_, SelectionNotify, &event)) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    ReadWhenReadable(display_, static_cast<int>(std::min<long>(left.count() + 1, kMeanwhileMs)));
    if (meanwhile) meanwhile();
  }
  if (event.xselection.property == None) return false;
  std::optional<Property> value = ReadProperty(display_, window_, property, AnyPropertyType, kMostLongs, /*remove=*/true);
  XDeleteProperty(display_, window_, property);
  if (!value || value->format != 8 || !value->complete || value->type == XInternAtom(display_, "INCR", False)) {
    return false;
  }
  out = std::move(value->bytes);
  return true;
}

std::optional<std::string> X11Clipboard::Text(const std::function<void()>& meanwhile,
                                              std::chrono::milliseconds limit) {
  if (!Connect()) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
  if (XGetSelectionOwner(display_, clipboard) == None) return std::string();
  std::string text;
  if (Convert(XInternAtom(display_, "UTF8_STRING", False), deadline, meanwhile, text)) return text;
  // An owner of the old kind may have Latin-1 only.
  if (std::chrono::steady_clock::now() < deadline && Convert(XA_STRING, deadline, meanwhile, text)) return Latin1ToUtf8(text);
  return std::string();
}

}  // namespace quillor::platform::x11

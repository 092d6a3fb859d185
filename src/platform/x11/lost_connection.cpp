#include "platform/x11/lost_connection.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace quillor::platform::x11 {
namespace {

// The registered clean-ups, newest first; one thread.
LostConnectionCleanup* g_first = nullptr;
XIOErrorHandler g_previous = nullptr;
bool g_cleaning = false;

}  // namespace

LostConnectionCleanup::LostConnectionCleanup(Display* display, std::function<void()> cleanup)
    : display_(display), cleanup_(std::move(cleanup)), next_(g_first) {
  if (g_first == nullptr) g_previous = XSetIOErrorHandler(&LostConnectionCleanup::OnLost);
  g_first = this;
}

LostConnectionCleanup::~LostConnectionCleanup() {
  for (LostConnectionCleanup** link = &g_first; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
  if (g_first == nullptr) XSetIOErrorHandler(g_previous);
}

int LostConnectionCleanup::OnLost(Display* lost) {
  // A second loss while cleaning up (the server itself is gone) ends at once.
  if (!g_cleaning) {
    g_cleaning = true;
    for (LostConnectionCleanup* entry = g_first; entry != nullptr; entry = entry->next_) {
      if (entry->display_ != lost) entry->cleanup_();
    }
  }
  std::fputs("quillor: lost the connection to the X server\n", stderr);
  std::fflush(stderr);
  _exit(1);
}

}  // namespace quillor::platform::x11

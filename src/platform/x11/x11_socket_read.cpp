#include "platform/x11/x11_socket_read.h"

#include <poll.h>

namespace quillor::platform::x11 {

bool ReadWhenReadable(Display* display, int wait_ms) {
  pollfd socket{ConnectionNumber(display), POLLIN, 0};
  if (poll(&socket, 1, wait_ms) <= 0) return false;
  XEventsQueued(display, QueuedAfterReading);
  return true;
}

}  // namespace quillor::platform::x11

#include "x11/poll_count.h"

#include <dlfcn.h>
#include <poll.h>

namespace quillor::testing {
namespace {

thread_local int* t_calls = nullptr;

}  // namespace

PollCount::PollCount() { t_calls = &calls_; }
PollCount::~PollCount() { t_calls = nullptr; }

}  // namespace quillor::testing

// Every poll of this program passes here on its way to the C library's.
extern "C" int poll(pollfd* fds, nfds_t count, int timeout_ms) {
  using Poll = int (*)(pollfd*, nfds_t, int);
  static const Poll next = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
  if (quillor::testing::t_calls != nullptr) ++*quillor::testing::t_calls;
  return next(fds, count, timeout_ms);
}

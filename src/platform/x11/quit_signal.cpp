#include "platform/x11/quit_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>

namespace quillor::platform::x11 {
namespace {

std::atomic<bool> g_requested{false};
std::atomic<int> g_count{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// A terminal closing (SIGHUP) or a quit key (SIGQUIT) ends the program
// like a desktop's SIGTERM.
constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous[std::size(kQuitSignals)];
int g_installs = 0;
int g_wake[2] = {-1, -1};

// A program that does not react to two requests is ended by the third.
constexpr int kSignalsBeforeGivingUp = 3;

void OnSignal(int sig) {
  g_requested.store(true);
  const int saved_errno = errno;
  if (g_wake[1] >= 0) {
    const char byte = 1;
    (void)!write(g_wake[1], &byte, 1);  // a full pipe already wakes
  }
  errno = saved_errno;
  if (g_count.fetch_add(1) + 1 >= kSignalsBeforeGivingUp) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
  }
}

}  // namespace

QuitSignals::QuitSignals() {
  if (g_installs++ > 0) return;
  g_requested.store(false);
  g_count.store(0);
  if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kQuitSignals); ++i) sigaction(kQuitSignals[i], &action, &g_previous[i]);
}

QuitSignals::~QuitSignals() {
  if (--g_installs > 0) return;
  for (size_t i = 0; i < std::size(kQuitSignals); ++i) sigaction(kQuitSignals[i], &g_previous[i], nullptr);
  for (int& fd : g_wake) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

bool QuitSignals::TakeRequest() {
  DrainWake();
  return g_requested.exchange(false);
}

void QuitSignals::DrainWake() {
  char bytes[16];
  if (g_wake[0] >= 0) {
    while (read(g_wake[0], bytes, sizeof bytes) > 0) {
    }
  }
}

int QuitSignals::wake_fd() { return g_wake[0]; }
bool QuitSignals::Pending() { return g_requested.load(); }

}  // namespace quillor::platform::x11

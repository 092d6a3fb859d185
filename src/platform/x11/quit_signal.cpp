#include "platform/x11/quit_signal.h"

#include <atomic>
#include <csignal>

namespace quillor::platform::x11 {
namespace {

std::atomic<bool> g_requested{false};
std::atomic<int> g_count{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

struct sigaction g_previous_int;
struct sigaction g_previous_term;
int g_installs = 0;

// A program that does not react to two requests is ended by the third.
constexpr int kSignalsBeforeGivingUp = 3;

void OnSignal(int sig) {
  g_requested.store(true);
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
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &g_previous_int);
  sigaction(SIGTERM, &action, &g_previous_term);
}

QuitSignals::~QuitSignals() {
  if (--g_installs > 0) return;
  sigaction(SIGINT, &g_previous_int, nullptr);
  sigaction(SIGTERM, &g_previous_term, nullptr);
}

bool QuitSignals::TakeRequest() { return g_requested.exchange(false); }
bool QuitSignals::Pending() { return g_requested.load(); }

}  // namespace quillor::platform::x11

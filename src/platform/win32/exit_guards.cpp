#include "platform/win32/exit_guards.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <exception>

#include "platform/win32/held_keys.h"

namespace quillor::platform::win32 {
namespace {

std::atomic<bool> g_requested{false};
HANDLE g_event = nullptr;
int g_installs = 0;
LPTOP_LEVEL_EXCEPTION_FILTER g_previous_filter = nullptr;
std::terminate_handler g_previous_terminate = nullptr;

LONG WINAPI OnCrash(EXCEPTION_POINTERS* info) {
  ReleaseHeldKeys();
  return g_previous_filter != nullptr ? g_previous_filter(info) : EXCEPTION_CONTINUE_SEARCH;
}

[[noreturn]] void OnTerminate() {
  ReleaseHeldKeys();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

BOOL WINAPI OnConsole(DWORD kind) {
  switch (kind) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      ExitGuards::RequestQuit();
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      // The process may end as soon as this returns.
      ReleaseHeldKeys();
      ExitGuards::RequestQuit();
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

ExitGuards::ExitGuards() {
  if (g_installs++ > 0) return;
  g_requested.store(false);
  if (g_event == nullptr) g_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (g_event != nullptr) ResetEvent(g_event);
  g_previous_filter = SetUnhandledExceptionFilter(OnCrash);
  g_previous_terminate = std::set_terminate(OnTerminate);
  SetConsoleCtrlHandler(OnConsole, TRUE);
}

ExitGuards::~ExitGuards() {
  if (--g_installs > 0) return;
  SetConsoleCtrlHandler(OnConsole, FALSE);
  std::set_terminate(g_previous_terminate);
  SetUnhandledExceptionFilter(g_previous_filter);
}

bool ExitGuards::TakeQuitRequest() {
  bool requested = g_requested.exchange(false);
  if (requested && g_event != nullptr) ResetEvent(g_event);
  return requested;
}

bool ExitGuards::QuitPending() { return g_requested.load(); }
void* ExitGuards::QuitEvent() { return g_event; }

void ExitGuards::RequestQuit() {
  g_requested.store(true);
  if (g_event != nullptr) SetEvent(g_event);
}

}  // namespace quillor::platform::win32

// Ways the program is asked or forced to end outside its window: console
// Ctrl+C, Ctrl+Break and close become a quit request; a crash (an
// unhandled exception, std::terminate) and a console close, log-off or
// shut-down release every held key first.
#pragma once

namespace quillor::platform::win32 {

class ExitGuards {
 public:
  ExitGuards();
  ~ExitGuards();
  ExitGuards(const ExitGuards&) = delete;
  ExitGuards& operator=(const ExitGuards&) = delete;

  // True once per request.
  static bool TakeQuitRequest();
  static bool QuitPending();
  // An event (HANDLE) set by a request, for waits to wake on.
  static void* QuitEvent();
  // Asks for a quit as the console handler does.
  static void RequestQuit();
};

}  // namespace quillor::platform::win32

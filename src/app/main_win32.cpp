// Quillor on Windows: the window, the game link and sounds through Win32.
#include <exception>

#include "app/quillor.h"
#include "platform/win32/win32_host.h"

int main() {
  try {
    quillor::platform::Win32Host host;
    quillor::app::RunQuillor(host);
  } catch (const std::exception&) {
    // The host's destructor has released every key by now.
    return 1;
  }
  return 0;
}

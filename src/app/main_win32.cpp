// Quillor on Windows: the window, the game link and sounds through Win32.
#include <exception>

#include "platform/win32/win32_host.h"
#include "window/form1.h"

int main() {
  try {
    quillor::platform::Win32Host host;
    quillor::Form1 form(host);
    form.Start();
    form.ui.Run();
  } catch (const std::exception&) {
    // The host's destructor has released every key by now.
    return 1;
  }
  return 0;
}

// Holds '6' down in the game through the Win32 host, then dies the way
// its argument says: "crash" (an access violation) or "throw" (an
// exception nobody catches). Exit code 7: the key could not go down.
#include <cstring>
#include <stdexcept>

#include "platform/game_link.h"
#include "platform/game_window.h"
#include "platform/virtual_key_codes.h"
#include "platform/win32/win32_host.h"

namespace {

void Die(const char* how) {
  if (std::strcmp(how, "crash") == 0) {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
  }
  throw std::runtime_error(how);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillor::platform;
  Win32Host host;
  GameLink link(host, kGameWindowTitle);
  link.SendKeyDown(kVk6);
  if (!link.Holding(kVk6)) return 7;
  Die(argc > 1 ? argv[1] : "throw");
  return 0;
}

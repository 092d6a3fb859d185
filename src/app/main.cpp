// Quillor on Linux: the window through SDL2, the game link through X11.
#include <SDL.h>

#include <cstdio>
#include <exception>

#include "app/quillor.h"
#include "platform/x11/key_watcher.h"
#include "platform/x11/linux_host.h"
#include "platform/x11/stray_keys.h"

int main() {
  // Started before any X connection is opened, so it holds none of ours:
  // it lets go of our keys should the program die holding them.
  quillor::platform::x11::KeyWatcher key_watcher;
  // Keys an earlier run died holding are let go of.
  quillor::platform::x11::ReleaseStrayKeys();
  // SIGINT, SIGTERM, SIGHUP and SIGQUIT are the host's: they end the
  // program through the window's unload, which releases the keys we hold.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The game is found and typed into through X, and window places and
  // screen pixels must mean the same there: our window goes on X too.
  // Without a display SDL would otherwise fall back to an invisible one.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quillor: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  try {
    quillor::platform::LinuxHost host;
    if (!host.game_link_connected()) {
      std::fprintf(stderr, "quillor: no X display for the game link; the game will not be found\n");
    }
    quillor::app::RunQuillor(host);
  } catch (const std::exception& e) {
    // The host's destructor has released every key by now.
    std::fprintf(stderr, "quillor: %s\n", e.what());
    status = 1;
  }
  SDL_Quit();
  return status;
}

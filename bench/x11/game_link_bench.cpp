// Costs of the Linux host's calls that run on every timer tick: the
// tracker's two key-state asks, the watcher's window search, a screen
// sample and one frame. Needs an X display (skips without).
#include <SDL.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/game_window.h"
#include "platform/virtual_key_codes.h"
#include "platform/x11/linux_host.h"

namespace {

using quillor::platform::LinuxHost;

using quillor::platform::kGameWindowTitle;

bool HaveDisplay() {
  const char* name = std::getenv("DISPLAY");
  return name != nullptr && name[0] != '\0';
}

// Other programs' windows for the search to walk past, each with a child
// as a framed window would have.
class Desktop {
 public:
  explicit Desktop(int windows) : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    for (int i = 0; i < windows; ++i) {
      Window top = XCreateSimpleWindow(display_, DefaultRootWindow(display_), i, i, 50, 50, 0, 0, 0);
      XStoreName(display_, top, "Some other program");
      XCreateSimpleWindow(display_, top, 0, 0, 10, 10, 0, 0, 0);
      XMapWindow(display_, top);
    }
    XSync(display_, False);
  }
  ~Desktop() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  Window AddGame() {
    Window game = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 50, 50, 0, 0, 0);
    XStoreName(display_, game, kGameWindowTitle);
    XMapWindow(display_, game);
    XSync(display_, False);
    return game;
  }

 private:
  Display* display_;
};

void BM_TrackerTickAsks(benchmark::State& state) {
  if (!HaveDisplay()) return state.SkipWithError("DISPLAY is not set");
  LinuxHost host;
  for (auto _ : state) {
    benchmark::DoNotOptimize(host.GetAsyncKeyState(quillor::platform::kVkF5));
    benchmark::DoNotOptimize(host.GetAsyncKeyState(quillor::platform::kVkF3));
  }
}
BENCHMARK(BM_TrackerTickAsks);

void BM_FindMissingGame(benchmark::State& state) {
  if (!HaveDisplay()) return state.SkipWithError("DISPLAY is not set");
  Desktop desktop(static_cast<int>(state.range(0)));
  LinuxHost host;
  for (auto _ : state) benchmark::DoNotOptimize(host.FindWindowA(kGameWindowTitle));
}
BENCHMARK(BM_FindMissingGame)->Arg(10)->Arg(60);

void BM_FindRunningGame(benchmark::State& state) {
  if (!HaveDisplay()) return state.SkipWithError("DISPLAY is not set");
  Desktop desktop(60);
  desktop.AddGame();
  LinuxHost host;
  for (auto _ : state) benchmark::DoNotOptimize(host.FindWindowA(kGameWindowTitle));
}
BENCHMARK(BM_FindRunningGame);

void BM_ScreenSample(benchmark::State& state) {
  if (!HaveDisplay()) return state.SkipWithError("DISPLAY is not set");
  LinuxHost host;
  for (auto _ : state) benchmark::DoNotOptimize(host.GetPixel(184, 165));
}
BENCHMARK(BM_ScreenSample);

void BM_PresentFrame(benchmark::State& state) {
  if (!HaveDisplay()) return state.SkipWithError("DISPLAY is not set");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_Init(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no SDL video");
  LinuxHost host;
  quillor::platform::WindowDesign design{"Quillor bench", 229, 451, nullptr};
  if (!host.CreateMainWindow(design)) return state.SkipWithError("no window");
  quillor::ui::Image frame(229, 451, quillor::ui::Rgb(40, 30, 90));
  for (auto _ : state) {
    frame.pixels[0] ^= 1;
    host.Present(frame);
  }
}
BENCHMARK(BM_PresentFrame);

}  // namespace

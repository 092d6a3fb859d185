// How long the window's own work takes: composing a frame, and running the
// event loop through idle virtual time (the 10 ms tracker and the watcher).
#include <benchmark/benchmark.h>

#include "support/sim_app.h"

namespace {

void BM_ComposeFrame(benchmark::State& state) {
  quillor::testing::SimApp app;
  app.ui().Show(quillor::ctl::cmdDarkKombat2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(app.ui().Render().pixels.data());
  }
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

// One virtual second with the game running: 100 tracker ticks, 2 watcher
// ticks, no input.
void BM_IdleVirtualSecond(benchmark::State& state) {
  quillor::testing::SimApp app;
  app.StartGame();
  for (auto _ : state) {
    app.RunUntil(app.host.Now() + 1000);
  }
}
BENCHMARK(BM_IdleVirtualSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

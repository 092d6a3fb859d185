// One 63 x 75 frame of the portrait cross-fade: 9,450 reads and 4,725
// writes, alone and with its eight window refreshes. A fade ticks every
// 10 ms, so a frame should take well under that.
#include <benchmark/benchmark.h>

#include "fighters/portrait_frame.h"
#include "fighters/secret_fighters.h"
#include "support/sim_app.h"

namespace {

using quillor::fighters::kSecretFighters;

void FadeFrames(benchmark::State& state, bool shows_frames) {
  quillor::testing::SimApp app;
  app.host.set_shows_frames(shows_frames);
  int t = 0;
  for (auto _ : state) {
    quillor::fighters::DrawPortraitFrame(*app.form, kSecretFighters[0], t);
    t = (t + 7) % 101;
  }
}

void BM_PortraitFrame(benchmark::State& state) { FadeFrames(state, false); }
void BM_PortraitFrameWithRefreshes(benchmark::State& state) { FadeFrames(state, true); }

BENCHMARK(BM_PortraitFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortraitFrameWithRefreshes)->Unit(benchmark::kMicrosecond);

}  // namespace

// Whether quillor.exe's order display keeps up with a person's F5 taps,
// under wine: the real program beside the fake game, F5 typed at the X
// level (60 ms down, 60 ms up) in runs; after each run the order it shows,
// read from the screen, against the F5 presses the game received.
//   quillor_win32_drift_bench [RUNS [TAPS_PER_RUN]]
// The 13 orders' pictures are learnt first from slow taps, one at a time.
#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/swap_order_ring.h"
#include "win32/support/fake_game.h"
#include "win32/support/program_session.h"
#include "win32/support/shown_order.h"

namespace {

using namespace quillor::testing;
using Picture = std::vector<std::uint32_t>;
constexpr int kRing = 13;
// Long enough for the program to show a press.
constexpr DWORD kSettleMs = 500;

Picture Settled() {
  Sleep(kSettleMs);
  return ProgramOnScreen();
}

int Find(const std::array<Picture, kRing>& pictures, const Picture& shown) {
  for (int i = 0; i < kRing; ++i) {
    if (pictures[static_cast<size_t>(i)] == shown) return i;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const int taps_per_run = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  FakeGame game;
  ProgramSession program;
  if (!game.ready() || !program.started() || !FocusGame(game)) {
    std::fprintf(stderr, "cannot run the program beside the fake game (xdotool, DISPLAY?)\n");
    return 1;
  }
  std::array<Picture, kRing> pictures;
  pictures[0] = Settled();
  for (int i = 1; i <= kRing; ++i) {
    if (!TapF5(1)) return 1;
    const Picture shown = Settled();
    if (i < kRing) {
      pictures[static_cast<size_t>(i)] = shown;
      if (Find(pictures, shown) != i) {
        std::fprintf(stderr, "order %d looks like another one: cannot tell the orders apart\n", i);
        return 1;
      }
    } else if (shown != pictures[0]) {
      std::fprintf(stderr, "13 slow taps did not bring the display back to 1234\n");
      return 1;
    }
  }
  const int learnt = F5Presses(game.Keys(static_cast<size_t>(2 * kRing), 5000));
  if (learnt != kRing) {
    std::fprintf(stderr, "the game received %d of the 13 slow taps\n", learnt);
    return 1;
  }

  int drift = 0;
  int changes = 0;
  int unreadable = 0;
  int made = 0;
  int received = kRing;
  for (int run = 0; run < runs; ++run) {
    if (!TapF5(taps_per_run)) return 1;
    made += taps_per_run;
    const size_t messages = static_cast<size_t>(2 * (kRing + made));
    received = F5Presses(game.Keys(messages, 5000)) - kRing;
    const int shown = Find(pictures, Settled());
    if (shown < 0) {
      ++unreadable;
      continue;
    }
    const int now = ((shown - received) % kRing + kRing) % kRing;
    if (now != drift) ++changes;
    drift = now;
    std::printf("run %3d: taps made %4d, received %4d, shown %s, game at %s, drift %d\n", run + 1, made, received,
                quillor::platform::SwapOrderRing[static_cast<size_t>(shown)].data(),
                quillor::platform::SwapOrderRing[static_cast<size_t>(received % kRing)].data(), drift);
    std::fflush(stdout);
  }
  std::printf("F5 taps made %d, received by the game %d; drift changed %d times, ends at %d; %d looks unreadable\n",
              made, received, changes, drift, unreadable);
  program.Close();
  return 0;
}

// The holds and gaps of our taps as the game's window receives them, under
// wine: quillor.exe types Dark Kombat into the fake game a few times and
// the fake game's clock stamps every key message. Prints min, median, p99
// and max in milliseconds for F5 taps and for the kode's digit presses.
//   quillor_win32_bench [RUNS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/virtual_key_codes.h"
#include "win32/support/fake_game.h"
#include "win32/support/program_session.h"

namespace {

using quillor::testing::KeyMessage;

// Key messages of one Dark Kombat click: 43 presses, each down and up.
constexpr size_t kMessagesPerKode = 86;
// Gaps longer than this lie between two steps of the script, not taps.
constexpr double kMostTapGapMs = 200;

struct Figures {
  std::vector<double> holds;
  std::vector<double> gaps;
};

void Print(const char* name, std::vector<double> values) {
  if (values.empty()) {
    std::printf("%-12s   none\n", name);
    return;
  }
  std::sort(values.begin(), values.end());
  auto at = [&](double q) { return values[std::min(values.size() - 1, static_cast<size_t>(q * (values.size() - 1) + 0.5))]; };
  std::printf("%-12s n=%-4zu min %6.1f  median %6.1f  p99 %6.1f  max %6.1f ms\n", name, values.size(), values.front(),
              at(0.5), at(0.99), values.back());
}

// Holds: a key's down to its up. Gaps: one tap's up to the next down of
// the same kind of key.
void Measure(const std::vector<KeyMessage>& keys, bool f5, Figures& out) {
  long long last_up = -1;
  std::vector<long long> down_at(256, -1);
  for (const KeyMessage& key : keys) {
    if (key.virtual_key < 0 || key.virtual_key > 255 || key.kind == 'd') continue;
    if ((key.virtual_key == quillor::platform::kVkF5) != f5) continue;
    auto vk = static_cast<size_t>(key.virtual_key);
    if (key.kind == 'D') {
      if (last_up >= 0) {
        double gap = static_cast<double>(key.micros - last_up) / 1000.0;
        if (gap >= 0 && gap <= kMostTapGapMs) out.gaps.push_back(gap);
      }
      down_at[vk] = key.micros;
    } else if (down_at[vk] >= 0) {
      out.holds.push_back(static_cast<double>(key.micros - down_at[vk]) / 1000.0);
      down_at[vk] = -1;
      last_up = key.micros;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillor::testing;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  Figures f5;
  Figures digits;
  for (int run = 0; run < runs; ++run) {
    FakeGame game;
    ProgramSession program;
    if (!game.ready() || !program.started() || !program.Click(quillor::ctl::cmdDarkKombat1)) {
      std::fprintf(stderr, "cannot run the program beside the fake game (xdotool, DISPLAY?)\n");
      return 1;
    }
    std::vector<KeyMessage> keys = game.Keys(kMessagesPerKode, 30000);
    program.Close();
    Measure(keys, true, f5);
    Measure(keys, false, digits);
  }
  std::printf("Taps at the receiving window under wine, %d Dark Kombat clicks:\n", runs);
  Print("F5 hold", f5.holds);
  Print("F5 gap", f5.gaps);
  Print("digit hold", digits.holds);
  Print("digit gap", digits.gaps);
  return 0;
}

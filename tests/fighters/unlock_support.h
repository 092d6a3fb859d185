// A started window with the game running, brought to a swap order by the
// user's own F5 taps, and the unlock clicks as a person makes them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fighters/secret_fighters.h"
#include "platform/resources.h"
#include "platform/sim/sim_emulator.h"
#include "platform/virtual_key_codes.h"
#include "platform/swap_order_ring.h"
#include "support/sim_app.h"

namespace quillor::testing {

using platform::kVkF5;

// Clicks come well after the start sound has ended.
inline constexpr sim::Millis kQuietTime = 8000;

struct UnlockApp : SimApp {
  UnlockApp() { StartGame(0); }

  // The user taps F5 with the game focused from `at` on until the
  // emulator stands at `order` (from "1234"); returns when the tracker
  // has seen every tap.
  sim::Millis TapTo(sim::Millis at, std::string_view order) {
    const int steps = platform::SwapOrderIndex(std::string(order));
    for (int i = 0; i < steps; ++i) host.UserTap(at + 200 * i, kVkF5, 80);
    const sim::Millis done = at + 200 * steps + 100;
    RunUntil(done);
    return done;
  }

  // Hovers the fighter's button and clicks it; returns the click's time.
  sim::Millis Click(sim::Millis at, const fighters::SecretFighter& f) {
    HoverAndClick(at, f.normal);
    return at + 2;
  }

  // Runs the click that comes at `click` and returns when its script ends.
  sim::Millis RunClick(sim::Millis click) {
    RunUntil(click + 1);
    return host.Now();
  }

  std::int16_t Percent(const fighters::SecretFighter& f) { return form.get()->*f.percent; }
};

// Presses of player 1's buttons 1..6 that a side script makes.
inline std::array<int, 6> ButtonPresses(const std::array<int, 5>& presses) {
  std::array<int, 6> out{};
  for (size_t k = 0; k < presses.size(); ++k) out[fighters::kUnlockKeyOrder[k] - '1'] = presses[k];
  return out;
}

// One injected key event.
struct Key {
  sim::Millis time;
  int key;
  bool up;
  friend bool operator==(const Key&, const Key&) = default;
};

// The injected key events from `from` on.
inline std::vector<Key> Injected(const sim::SimHost& host, sim::Millis from) {
  std::vector<Key> out;
  for (const auto& r : host.InjectedKeys()) {
    if (r.time >= from) out.push_back({r.time, r.key, r.up});
  }
  return out;
}

inline std::array<int, 6> SidePresses(sim::SimEmulator& emulator, sim::Side side) {
  std::array<int, 6> out{};
  for (int b = 1; b <= 6; ++b) out[b - 1] = emulator.Presses(side, b);
  return out;
}

inline size_t SoundBytes(const fighters::SecretFighter& f) {
  return resources::Find("sounds/" + std::to_string(f.sound_id) + ".wav").size();
}

// The sound requests made at `time`.
inline std::vector<sim::SimHost::SoundRecord> SoundsAt(const sim::SimHost& host, sim::Millis time) {
  std::vector<sim::SimHost::SoundRecord> out;
  for (const auto& s : host.sounds()) {
    if (s.time == time) out.push_back(s);
  }
  return out;
}

// The fighter's percent just after each 10-ms tick from `from` on.
inline void RecordPercents(UnlockApp& app, const fighters::SecretFighter& f, sim::Millis from, int ticks,
                           std::vector<int>& out) {
  for (int k = 1; k <= ticks; ++k) {
    app.host.At(from + 10 * k + 1, [&app, &f, &out] { out.push_back(app.Percent(f)); });
  }
}

}  // namespace quillor::testing

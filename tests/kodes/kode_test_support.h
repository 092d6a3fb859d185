// Helpers of the kode tests: injected key timelines, and bringing the game
// and the tracker to a swap order with the user's own F5 taps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "kodes/kode_row.h"
#include "platform/virtual_key_codes.h"
#include "support/sim_app.h"

namespace quillor::kodes::test {

// One injected key event, "F5v" (down) or "4^" (up), at a time relative to
// some start.
struct Ev {
  sim::Millis t;
  std::string what;
  friend bool operator==(const Ev&, const Ev&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const Ev& e) { return os << e.t << ":" << e.what; }

inline std::vector<Ev> Timeline(const sim::SimHost& host, sim::Millis from) {
  std::vector<Ev> out;
  for (const auto& k : host.InjectedKeys()) {
    if (k.time < from) continue;
    const std::string name = k.key == platform::kVkF5 ? "F5" : std::string(1, static_cast<char>(k.key));
    out.push_back({k.time - from, name + (k.up ? "^" : "v")});
  }
  return out;
}

// Expected events: an F5 tap at t, and a chord of `keys` ("435") at t.
inline void Tap(std::vector<Ev>& out, sim::Millis t) {
  out.push_back({t, "F5v"});
  out.push_back({t + 50, "F5^"});
}
inline void Chord(std::vector<Ev>& out, sim::Millis t, const std::string& keys) {
  for (char k : keys) out.push_back({t, std::string(1, k) + "v"});
  for (char k : keys) out.push_back({t + 50, std::string(1, k) + "^"});
}

// The time of the last injected key event.
inline sim::Millis LastInjectedKey(const sim::SimHost& host) {
  const auto keys = host.InjectedKeys();
  return keys.empty() ? -1 : keys.back().time;
}

// Opens the game and taps F5 as the user until the emulator and the
// tracker stand at ring order `index`; returns a time after the last tap.
inline sim::Millis StartAtOrder(testing::SimApp& app, size_t index) {
  app.StartGame();
  sim::Millis t = app.host.Now() + 100;
  for (size_t i = 0; i < index; ++i, t += 200) app.host.UserTap(t, platform::kVkF5);
  app.RunUntil(t);
  return t;
}

inline int ChordCount(const KodeSide& side) {
  return std::max({0, side.Presses[0], side.Presses[1], side.Presses[2]});
}

}  // namespace quillor::kodes::test

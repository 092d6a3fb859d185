// Small helpers shared by the engine tests: what reached the game as F5.
#pragma once

#include <vector>

#include "engine/keys.h"
#include "platform/sim/sim_host.h"

namespace quillor::testing {

// Times of our injected F5 key-downs, from `since` on.
inline std::vector<sim::Millis> F5DownTimes(const sim::SimHost& host, sim::Millis since = 0) {
  std::vector<sim::Millis> out;
  for (const auto& k : host.key_log()) {
    if (k.injected && !k.up && k.key == engine::kKeyF5 && k.time >= since) out.push_back(k.time);
  }
  return out;
}

inline int F5Downs(const sim::SimHost& host, sim::Millis since = 0) {
  return static_cast<int>(F5DownTimes(host, since).size());
}

}  // namespace quillor::testing

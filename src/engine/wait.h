// The length of a cooperative wait. Only the lengths that have a wait
// timer can be written: a table row or a call that asks for any other
// length does not compile. 0 is no wait at all.
#pragma once

#include "window/controls.h"

namespace quillor::engine {

class Wait {
 public:
  // Implicit, so tables keep their plain numbers: {2143, 11, 500, 5}.
  consteval Wait(int ms) : ms_(ms), timer_(TimerOf(ms)) {}

  constexpr int ms() const { return ms_; }
  constexpr operator int() const { return ms_; }
  // The wait's one-shot timer; only for a length other than 0.
  constexpr Tmr timer() const { return timer_; }

 private:
  static consteval Tmr TimerOf(int ms) {
    switch (ms) {
      case 0:
        return kTimerCount;
      case 50:
        return tmrSleep50;
      case 500:
        return tmrSleep500;
      case 1000:
        return tmrSleep1000;
      case 1250:
        return tmrSleep1250;
      case 1500:
        return tmrSleep1500;
      case 2000:
        return tmrSleep2000;
    }
    throw "no wait timer of this length";
  }

  int ms_;
  Tmr timer_;
};

inline constexpr Wait kNoWait = 0;

}  // namespace quillor::engine

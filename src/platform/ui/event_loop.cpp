// The event pump and the cooperative waits.
#include <algorithm>
#include <limits>

#include "platform/ui/form.h"

namespace quillor::ui {

namespace {
// A wait that starts at most this long after the previous one was due
// keeps that one's schedule; later, it counts from now.
constexpr Millis kMostLateWakeUp = 10;

// Counts a handler as running for as long as it runs.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};
}  // namespace

void Form::Invoke(const Handler& h) {
  if (!h || unloading_) return;
  Handler copy = h;  // the handler may replace itself while it runs
  DepthGuard guard(depth_);
  copy();
}

void Form::RunTick(TimerId id) {
  Timer& t = timers_[id];
  const Millis interval = std::max(t.interval, kMinTimerInterval);
  const Millis now = host_.Now();
  t.ticked_due = t.due;
  // At most one pending tick per timer: missed ticks are not made up.
  t.due += interval;
  if (t.due <= now) t.due = now + interval;
  Invoke(t.on_timer);
}

Millis Form::NextDeadline() const {
  Millis next = std::numeric_limits<Millis>::max();
  for (const Timer& t : timers_) {
    if (t.enabled) next = std::min(next, t.due);
  }
  return next;
}

void Form::PumpOnce() {
  platform::InputEvent event;
  while (!unloading_) {
    if (host_.PollInput(event)) {
      Dispatch(event);
      continue;
    }
    // The earliest due timer first; of timers due together, the one
    // enabled first ticks first.
    const Millis now = host_.Now();
    TimerId due = static_cast<TimerId>(timers_.size());
    for (size_t i = 0; i < timers_.size(); ++i) {
      const Timer& t = timers_[i];
      if (!t.enabled || t.due > now) continue;
      if (due == timers_.size() || t.due < timers_[due].due ||
          (t.due == timers_[due].due && t.enabled_seq < timers_[due].enabled_seq)) {
        due = static_cast<TimerId>(i);
      }
    }
    if (due == timers_.size()) break;
    RunTick(due);
  }
  PresentIfDirty();
}

void Form::BlockUntilNext() {
  if (unloading_) return;
  host_.WaitForInput(NextDeadline());
}

void Form::WaitOn(TimerId id) {
  if (unloading_) return;
  Timer& t = timers_[id];
  const bool running = t.enabled;
  EnableTimer(id);
  // A wait that follows the end of another one counts from when that one
  // was due, not from a late wake-up: the script keeps its beat.
  const Millis late = host_.Now() - wait_ended_due_;
  if (!running && wait_ended_due_ >= 0 && late >= 0 && late <= kMostLateWakeUp) {
    t.due = wait_ended_due_ + std::max(t.interval, kMinTimerInterval);
  }
  for (;;) {
    PumpOnce();
    if (!timers_[id].enabled || unloading_) break;
    BlockUntilNext();
  }
  wait_ended_due_ = timers_[id].ticked_due;
}

void Form::Run() {
  while (!unloading_) {
    PumpOnce();
    BlockUntilNext();
  }
}

void Form::RunUntil(Millis until) {
  for (;;) {
    PumpOnce();
    if (unloading_ || host_.Now() >= until) return;
    host_.WaitForInput(std::min(NextDeadline(), until));
  }
}

void Form::PresentIfDirty() {
  if (!dirty_ || !created_ || unloading_ || !host_.ShowsFrames()) return;
  host_.Present(Render());
}

}  // namespace quillor::ui

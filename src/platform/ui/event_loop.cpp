// The event pump and the cooperative waits.
#include <algorithm>
#include <limits>

#include "platform/ui/form.h"

namespace quillor::ui {

namespace {
// A wait that ended at most this long after it was due passes its
// lateness on to the next wait, which ends that much earlier; a later
// end shifts what follows.
constexpr Millis kMostLateWakeUp = 10;
// A frame is not drawn in a wait that ends sooner than this: drawing one
// keeps this program and the X server busy for a few milliseconds.
constexpr Millis kDrawingRoom = 15;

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
    if (t.enabled && !t.dozing) next = std::min(next, t.due);
  }
  return next;
}

void Form::Wake(Timer& t) {
  // Back on its beat: the first tick due now or later.
  t.dozing = false;
  const Millis interval = std::max(t.interval, kMinTimerInterval);
  const Millis now = host_.Now();
  if (t.due < now) t.due += (now - t.due + interval - 1) / interval * interval;
}

std::int64_t Form::WakeDozers() {
  std::int64_t activity = platform::kNoKeyActivity;
  bool asked = false;
  bool still_dozing = false;
  for (Timer& t : timers_) {
    if (!t.dozing) continue;
    if (!asked) {
      activity = host_.KeyActivity();
      asked = true;
    }
    if (activity == t.doze_mark) {
      still_dozing = true;
      continue;
    }
    Wake(t);
  }
  return still_dozing ? activity : platform::kNoKeyActivity;
}

void Form::Sleep(Millis until) {
  const std::int64_t activity = WakeDozers();
  const Millis deadline = std::min(NextDeadline(), until);
  if (activity == platform::kNoKeyActivity) {
    host_.WaitForInput(deadline);
  } else {
    host_.WaitForInputOrKeys(deadline, activity);
  }
}

void Form::PumpOnce() {
  DispatchPending();
  PresentIfDirty();
}

void Form::DispatchPending() {
  WakeDozers();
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
      if (!t.enabled || t.dozing || t.due > now) continue;
      if (due == timers_.size() || t.due < timers_[due].due ||
          (t.due == timers_[due].due && t.enabled_seq < timers_[due].enabled_seq)) {
        due = static_cast<TimerId>(i);
      }
    }
    if (due == timers_.size()) break;
    RunTick(due);
  }
}

void Form::BlockUntilNext() {
  if (unloading_) return;
  Sleep(std::numeric_limits<Millis>::max());
}

void Form::WaitOn(TimerId id) {
  if (unloading_) return;
  Timer& t = timers_[id];
  const bool running = t.enabled;
  EnableTimer(id);
  // The previous wait's late wake-up is taken off this one, so the keys
  // between them keep the script's beat; time spent since then is not.
  if (!running && wait_ended_late_ > 0 && wait_ended_late_ <= kMostLateWakeUp) {
    t.due -= wait_ended_late_;
  }
  wait_ended_late_ = 0;
  for (;;) {
    DispatchPending();
    // A wait that is over returns before drawing: the script's next key
    // goes out first, and the frame comes with the next pump.
    if (!timers_[id].enabled || unloading_) break;
    // Nor does it draw just before its end, which the drawing would delay.
    if (timers_[id].due - host_.Now() >= kDrawingRoom) PresentIfDirty();
    BlockUntilNext();
  }
  const Timer& ended = timers_[id];
  wait_ended_late_ = ended.ticked_due >= 0 ? host_.Now() - ended.ticked_due : 0;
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
    Sleep(until);
  }
}

void Form::PresentIfDirty() {
  if (!dirty_ || !created_ || unloading_ || !host_.ShowsFrames()) return;
  host_.Present(Render());
}

}  // namespace quillor::ui

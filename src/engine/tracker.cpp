// The swap-order tracker: every 10 ms it looks at F5 and F3, moves the
// order one step round the ring for each F5 press, and puts everything
// back to "1234" on every tick that sees F3.
#include "engine/handlers.h"
#include "engine/keys.h"
#include "engine/order_number.h"
#include "engine/show_swap_order.h"
#include "engine/team_mode.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

// What the tracker sees of a key in one tick: the presses made since the
// previous tick and whether it is down now. The key is asked on every
// tick, also while the game is away, so that a press made then is never
// reported to a later tick.
struct KeySight {
  int presses = 0;
  bool down = false;
  bool Seen() const { return presses > 0 || down; }
};

KeySight Look(Form1& form, int key) {
  // Presses and "down" from one record: a press counted in this tick is
  // never taken for a second one when a later look sees the key down.
  const platform::KeyPresses keys = form.link.TakeKeyPresses(key);
  return KeySight{keys.count, keys.down};
}

KeySight WhileGameRuns(const Form1& form, KeySight sight) { return form.GameRunning ? sight : KeySight{}; }

void F3Reset(Form1& form) {
  form.SwapOrder = SwapOrderRing[0];
  form.SavedSwapOrder = SwapOrderRing[0];
  EndTeamMode(form);
  ShowSwapOrder(form, 0, /*numbers=*/true, /*winner_buttons=*/true);
  form.F5Handled = true;
}

void NotSeen(Form1& form) {
  form.F5HeldTicks = 0;
  form.F5Handled = false;
}

// One tick's worth of F5 being seen: the order steps on the first tick of
// a press.
void Seen(Form1& form) {
  // Only 0, 1 and "more" matter; it never counts past 2.
  if (form.F5HeldTicks < 2) ++form.F5HeldTicks;
  if (form.F5HeldTicks != 1 || form.F5Handled) return;
  const int index = platform::SwapOrderIndex(form.SwapOrder);
  if (index < 0) return;
  const int next = (index + 1) % static_cast<int>(SwapOrderRing.size());
  form.SwapOrder = SwapOrderRing[static_cast<size_t>(next)];
  form.F5Handled = true;
  ShowSwapOrder(form, next, /*numbers=*/!form.ScriptRunning, /*winner_buttons=*/true);
}

void TrackerTick(Form1& form) {
  // Read before the keys: a change after it wakes the next tick.
  const std::int64_t key_activity = form.link.KeyActivity();
  const KeySight f5_now = Look(form, platform::kVkF5);
  const KeySight f5 = WhileGameRuns(form, f5_now);
  // Every press since the last tick counts, as if a tick had seen each
  // one and the release before it: a late tick loses none.
  for (int i = 0; i < f5.presses; ++i) {
    if (i > 0 || form.F5HeldTicks > 0) NotSeen(form);
    Seen(form);
  }
  if (f5.presses == 0) {
    if (f5.down) {
      Seen(form);
    } else {
      NotSeen(form);
    }
  }
  const KeySight f3_now = Look(form, platform::kVkF3);
  if (WhileGameRuns(form, f3_now).Seen()) F3Reset(form);
  // Both keys up and no press to count: every tick until a key moves
  // again would find the same and change nothing.
  if (!f5_now.Seen() && !f3_now.Seen()) form.ui.DozeUntilKeys(tmrF5pressed, key_activity);
}

}  // namespace

void InstallTracker(Form1& form) {
  form.ui.OnTimer(tmrF5pressed, [&form] { TrackerTick(form); });
}

}  // namespace quillor::engine

// The swap-order tracker: every 10 ms it looks at F5 and F3, moves the
// order one step round the ring on the first tick of each F5 press, and
// puts everything back to "1234" on every tick that sees F3.
#include "engine/handlers.h"
#include "engine/keys.h"
#include "engine/order_number.h"
#include "engine/show_swap_order.h"
#include "engine/team_mode.h"
#include "window/form1.h"

namespace quillor::engine {

namespace {

// The key state is asked on every tick, also while the game is away, so
// that a press made then is never reported to a later tick.
bool KeySeen(Form1& form, int key) {
  const bool pressed = form.link.GetAsyncKeyState(key) != 0;
  return pressed && form.GameRunning;
}

void F3Reset(Form1& form) {
  form.SwapOrder = SwapOrderRing[0];
  form.SavedSwapOrder = SwapOrderRing[0];
  EndTeamMode(form);
  ShowSwapOrder(form, 0, /*numbers=*/true, /*winner_buttons=*/true);
  form.F5Handled = true;
}

void TrackerTick(Form1& form) {
  if (KeySeen(form, platform::kVkF5)) {
    // Only 0, 1 and "more" matter; it never counts past 2.
    if (form.F5HeldTicks < 2) ++form.F5HeldTicks;
  } else {
    form.F5HeldTicks = 0;
    form.F5Handled = false;
  }
  if (form.F5HeldTicks == 1 && !form.F5Handled) {
    const int index = platform::SwapOrderIndex(form.SwapOrder);
    if (index >= 0) {
      const int next = (index + 1) % static_cast<int>(SwapOrderRing.size());
      form.SwapOrder = SwapOrderRing[static_cast<size_t>(next)];
      form.F5Handled = true;
      ShowSwapOrder(form, next, /*numbers=*/!form.ScriptRunning, /*winner_buttons=*/true);
    }
  }
  if (KeySeen(form, platform::kVkF3)) F3Reset(form);
}

}  // namespace

void InstallTracker(Form1& form) {
  form.ui.OnTimer(tmrF5pressed, [&form] { TrackerTick(form); });
}

}  // namespace quillor::engine

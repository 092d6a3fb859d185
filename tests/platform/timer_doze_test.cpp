// A timer that dozes until a key goes down or up, on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/sim/sim_host.h"
#include "platform/ui/form.h"
#include "platform/virtual_key_codes.h"

namespace quillor::ui {
namespace {

using platform::kVkF5;

constexpr TimerId kTick = 0;
constexpr sim::Millis kEnd = 150;

// Something the program itself does at a virtual time, from a timer of
// its own.
struct Action {
  sim::Millis at;
  std::function<void(Form&)> run;
};

struct DozeCase {
  const char* name;
  // The user's keys.
  std::function<void(sim::SimHost&)> keys;
  std::vector<Action> actions;
  std::vector<sim::Millis> ticks;  // up to kEnd; the tick at 30 dozes
  bool host_tells = true;
  // Runs in the tick at 30, after it looked at the keys.
  bool key_after_the_look = false;
};

const DozeCase kCases[] = {
    {"a press wakes it on its old beat",
     [](sim::SimHost& h) { h.UserTap(123, kVkF5, 77); },
     {},
     {10, 20, 30, 130, 140, 150}},
    {"a release wakes it",
     [](sim::SimHost& h) {
       h.UserKeyDown(5, kVkF5);
       h.UserKeyUp(87, kVkF5);
     },
     {},
     {10, 20, 30, 90, 100, 110, 120, 130, 140, 150}},
    {"the server's auto-repeat of a held key does not",
     [](sim::SimHost& h) {
       h.UserKeyDown(5, kVkF5);
       h.UserKeyDown(60, kVkF5);
       h.UserKeyUp(101, kVkF5);
     },
     {},
     {10, 20, 30, 110, 120, 130, 140, 150}},
    {"a key that moved after the tick looked wakes the next tick",
     [](sim::SimHost&) {},
     {},
     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150},
     true,
     true},
    {"enabling the timer ends the doze on its beat",
     [](sim::SimHost&) {},
     {{75, [](Form& f) { f.EnableTimer(kTick); }}},
     {10, 20, 30, 80, 90, 100, 110, 120, 130, 140, 150}},
    {"disabling ends it, and enabling starts afresh",
     [](sim::SimHost& h) { h.UserTap(80, kVkF5); },
     {{75, [](Form& f) { f.DisableTimer(kTick); }}, {96, [](Form& f) { f.EnableTimer(kTick); }}},
     {10, 20, 30, 106, 116, 126, 136, 146}},
    {"a host that cannot tell keeps it ticking",
     [](sim::SimHost&) {},
     {},
     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150},
     false},
};

TEST(TimerDoze, SkipsTicksUntilAKeyMovesThenKeepsItsBeat) {
  for (const DozeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    sim::SimHost host;
    host.set_tells_key_activity(c.host_tells);
    Form form(host);
    form.AddTimer(kTick, "tick", 10, false);
    std::vector<sim::Millis> ticks;
    form.OnTimer(kTick, [&] {
      const std::int64_t activity = host.KeyActivity();  // before looking
      ticks.push_back(host.Now());
      if (host.Now() != 30) return;
      if (c.key_after_the_look) host.KeybdEvent(kVkF5, false);
      form.DozeUntilKeys(kTick, activity);
    });
    form.EnableTimer(kTick);
    for (size_t i = 0; i < c.actions.size(); ++i) {
      const auto id = static_cast<TimerId>(1 + i);
      form.AddTimer(id, "action", static_cast<int>(c.actions[i].at), true);
      form.OnTimer(id, [&form, &c, i, id] {
        form.DisableTimer(id);
        c.actions[i].run(form);
      });
    }
    c.keys(host);
    form.RunUntil(kEnd);
    EXPECT_EQ(ticks, c.ticks);
  }
}

TEST(TimerDoze, ALoopWithOnlyADozingTimerSleepsUntilTheKey) {
  sim::SimHost host;
  Form form(host);
  form.AddTimer(kTick, "tick", 10, false);
  int ticks = 0;
  form.OnTimer(kTick, [&] {
    ++ticks;
    form.DozeUntilKeys(kTick, host.KeyActivity());
  });
  form.EnableTimer(kTick);
  host.UserTap(60005, kVkF5);
  form.PumpOnce();
  form.BlockUntilNext();  // to the first tick
  form.PumpOnce();
  const int waits = host.waits();
  form.BlockUntilNext();
  EXPECT_EQ(host.Now(), 60005);
  EXPECT_EQ(host.waits() - waits, 1);
  form.RunUntil(60010);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace quillor::ui

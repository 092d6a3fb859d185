#include "x11/dark_kombat_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/sim/sim_emulator.h"
#include "platform/virtual_key_codes.h"

namespace quillor::testing {
namespace {

// Virtual key of a keysym the fake game reported (F5 and '1'..'6').
int VirtualKey(std::uint32_t keysym) {
  if (keysym == XK_F5) return platform::kVkF5;
  if (keysym >= XK_1 && keysym <= XK_6) return static_cast<int>(keysym);
  return 0;
}

}  // namespace

void ExpectDarkKombat(const std::vector<std::uint32_t>& keysyms) {
  sim::SimEmulator replay;
  for (std::uint32_t keysym : keysyms) {
    replay.Receive(0, VirtualKey(keysym), false);
    replay.Receive(0, VirtualKey(keysym), true);
  }
  EXPECT_EQ(keysyms.size(), static_cast<size_t>(kDarkKombatPresses));
  EXPECT_EQ(replay.KodeDigits(sim::Side::kLeft), (std::array<int, 3>{6, 8, 8}));
  EXPECT_EQ(replay.KodeDigits(sim::Side::kRight), (std::array<int, 3>{4, 2, 2}));
  EXPECT_EQ(replay.f5_presses(), 13);
  EXPECT_EQ(replay.order(), "1234");
}

}  // namespace quillor::testing

// The order display: two order pictures per ring order, the player numbers
// of each side and the winner buttons lying over them.
#pragma once

#include <array>
#include <string_view>

#include "window/controls.h"

namespace quillor {
class Form1;
namespace engine {

// Indexed like SwapOrderRing.
inline constexpr std::array<Ctl, 13> kLeftOrderPictures = {
    ctl::Left1234, ctl::Left1243, ctl::Left1324, ctl::Left1432, ctl::Left2143, ctl::Left2314, ctl::Left2431,
    ctl::Left3124, ctl::Left3214, ctl::Left3421, ctl::Left4132, ctl::Left4213, ctl::Left4321};
inline constexpr std::array<Ctl, 13> kRightOrderPictures = {
    ctl::Right1234, ctl::Right1243, ctl::Right1324, ctl::Right1432, ctl::Right2143, ctl::Right2314, ctl::Right2431,
    ctl::Right3124, ctl::Right3214, ctl::Right3421, ctl::Right4132, ctl::Right4213, ctl::Right4321};

// Indexed by player - 1.
inline constexpr std::array<Ctl, 4> kLeftNumbers = {ctl::cmd1Left1, ctl::cmd2Left1, ctl::cmd3Left1, ctl::cmd4Left1};
inline constexpr std::array<Ctl, 4> kRightNumbers = {ctl::cmd1Right1, ctl::cmd2Right1, ctl::cmd3Right1,
                                                     ctl::cmd4Right1};
inline constexpr std::array<Ctl, 4> kLeftWinners = {ctl::cmd1Left, ctl::cmd2Left, ctl::cmd3Left, ctl::cmd4Left};
inline constexpr std::array<Ctl, 4> kRightWinners = {ctl::cmd1Right, ctl::cmd2Right, ctl::cmd3Right, ctl::cmd4Right};

// Shows the ring order at `ring_index`: its two order pictures; with
// `numbers` also its two player numbers; with `numbers` and
// `winner_buttons` also hides the winner buttons of the hidden numbers.
// An index outside the ring changes nothing.
void ShowSwapOrder(Form1& form, int ring_index, bool numbers, bool winner_buttons);

}  // namespace engine
}  // namespace quillor

// The order display's pictures: the Left and Right picture of each swap
// order in ring order, and the winner buttons over the player numbers.
#pragma once

#include <array>

#include "window/controls.h"

namespace quillor::window {

struct OrderPictures {
  Ctl left;
  Ctl right;
};

inline constexpr std::array<OrderPictures, 13> kOrderPictures = {{
    {ctl::Left1234, ctl::Right1234},
    {ctl::Left1243, ctl::Right1243},
    {ctl::Left1324, ctl::Right1324},
    {ctl::Left1432, ctl::Right1432},
    {ctl::Left2143, ctl::Right2143},
    {ctl::Left2314, ctl::Right2314},
    {ctl::Left2431, ctl::Right2431},
    {ctl::Left3124, ctl::Right3124},
    {ctl::Left3214, ctl::Right3214},
    {ctl::Left3421, ctl::Right3421},
    {ctl::Left4132, ctl::Right4132},
    {ctl::Left4213, ctl::Right4213},
    {ctl::Left4321, ctl::Right4321},
}};

// A winner button and the player number it lies over: the left side's
// players 1 to 4, then the right side's.
struct WinnerButton {
  Ctl winner;
  Ctl number;
};

inline constexpr std::array<WinnerButton, 8> kWinnerButtons = {{
    {ctl::cmd1Left, ctl::cmd1Left1},
    {ctl::cmd2Left, ctl::cmd2Left1},
    {ctl::cmd3Left, ctl::cmd3Left1},
    {ctl::cmd4Left, ctl::cmd4Left1},
    {ctl::cmd1Right, ctl::cmd1Right1},
    {ctl::cmd2Right, ctl::cmd2Right1},
    {ctl::cmd3Right, ctl::cmd3Right1},
    {ctl::cmd4Right, ctl::cmd4Right1},
}};

}  // namespace quillor::window

// The order display's pictures: the Left and Right picture of each swap
// order, in ring order.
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

}  // namespace quillor::window

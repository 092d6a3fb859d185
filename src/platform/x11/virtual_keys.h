// Windows virtual-key codes and the X keysyms that stand for them.
#pragma once

#include <cstdint>

namespace quillor::platform::x11 {

// The X keysym of a virtual key, 0 (NoSymbol) for codes with none.
std::uint32_t KeysymForVirtualKey(int virtual_key);

}  // namespace quillor::platform::x11

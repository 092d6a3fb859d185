// A keyboard's keys as X hands them out (XQueryKeymap, the auto-repeat
// bits of XGetKeyboardControl, a device's key state): 32 bytes, one bit
// per keycode.
#pragma once

#include <bitset>

namespace quillor::platform::x11 {

using KeySet = std::bitset<256>;  // by keycode

inline bool KeyBit(const char* bytes, unsigned code) {
  return ((static_cast<unsigned char>(bytes[code / 8]) >> (code % 8)) & 1) != 0;
}

inline KeySet KeySetOf(const char* bytes) {
  KeySet keys;
  for (unsigned code = 0; code < keys.size(); ++code) keys.set(code, KeyBit(bytes, code));
  return keys;
}

}  // namespace quillor::platform::x11

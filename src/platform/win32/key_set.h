// A set of virtual keys, one bit each, in the words the record of held
// keys and the program's own list of them use.
#pragma once

#include <array>
#include <cstdint>

#include "platform/key_words.h"

namespace quillor::platform::win32 {

using KeySet = std::array<std::uint64_t, kKeyWords>;

constexpr bool HasKey(const KeySet& keys, unsigned key) { return (keys[KeyWord(key)] & KeyMask(key)) != 0; }
constexpr void AddKey(KeySet& keys, unsigned key) { keys[KeyWord(key)] |= KeyMask(key); }

}  // namespace quillor::platform::win32

// A set of virtual keys, one bit each, and where a key's bit lies: the
// record of held keys and the program's own list of them use the same
// words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillor::platform::win32 {

inline constexpr std::size_t kKeySetWords = 4;
using KeySet = std::array<std::uint64_t, kKeySetWords>;

// The word of a key's bit, and the bit within it.
constexpr int KeyWord(int key) { return key / 64; }
constexpr std::uint64_t KeyMask(int key) { return std::uint64_t{1} << (key % 64); }

constexpr bool HasKey(const KeySet& keys, int key) { return (keys[KeyWord(key)] & KeyMask(key)) != 0; }
constexpr void AddKey(KeySet& keys, int key) { keys[KeyWord(key)] |= KeyMask(key); }

}  // namespace quillor::platform::win32

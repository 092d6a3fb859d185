// A set of 256 keys kept as 64-bit words, one bit per key: the form atomic
// words and memory shared between two processes hold. Where a key's bit
// lies.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillor::platform {

inline constexpr std::size_t kKeyWords = 4;

constexpr unsigned KeyWord(unsigned key) { return key / 64; }
constexpr std::uint64_t KeyMask(unsigned key) { return std::uint64_t{1} << (key % 64); }

}  // namespace quillor::platform

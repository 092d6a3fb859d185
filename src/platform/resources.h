// Files from resources/ embedded at build time, found by relative path
// ("main/skin.bmp", "sounds/101.wav").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillor::resources {

// The bytes of an embedded file; empty when there is none by that name.
std::span<const std::uint8_t> Find(std::string_view name);
std::vector<std::string_view> Names();

}  // namespace quillor::resources

// UTF-8 and UTF-16 (Windows' wide strings) one into the other; invalid
// sequences become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace quillor::platform::win32 {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

}  // namespace quillor::platform::win32

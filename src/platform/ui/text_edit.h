// Single-line text editing on UTF-8 text with a caret (a byte offset that
// always sits on a character boundary).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace quillor::ui {

// Longest text a text box holds, in bytes.
inline constexpr size_t kMaxTextLength = 32767;

// Inserts typed or pasted text at the caret: line breaks become blanks,
// other control characters and malformed bytes are dropped.
void InsertText(std::string& text, size_t& caret, std::string_view typed);
void ApplyEditKey(std::string& text, size_t& caret, platform::EditKey key);

}  // namespace quillor::ui

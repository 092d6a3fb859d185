#include "platform/ui/text_edit.h"

#include <algorithm>

namespace quillor::ui {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at `at`, or 0.
size_t SequenceLength(std::string_view s, size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || at + n > s.size()) return 0;
  for (size_t i = 1; i < n; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[at + i]))) return 0;
  }
  return n;
}

size_t PreviousBoundary(const std::string& s, size_t at) {
  if (at == 0) return 0;
  --at;
  while (at > 0 && IsContinuation(static_cast<unsigned char>(s[at]))) --at;
  return at;
}

size_t NextBoundary(const std::string& s, size_t at) {
  if (at >= s.size()) return s.size();
  ++at;
  while (at < s.size() && IsContinuation(static_cast<unsigned char>(s[at]))) ++at;
  return at;
}

}  // namespace

void InsertText(std::string& text, size_t& caret, std::string_view typed) {
  caret = std::min(caret, text.size());
  std::string clean;
  for (size_t i = 0; i < typed.size();) {
    const size_t n = SequenceLength(typed, i);
    if (n == 0) {
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(typed[i]);
    if (n == 1 && (c == '\n' || c == '\r' || c == '\t')) {
      clean.push_back(' ');
    } else if (n > 1 || (c >= 0x20 && c != 0x7F)) {
      clean.append(typed.substr(i, n));
    }
    i += n;
  }
  if (text.size() + clean.size() > kMaxTextLength) {
    size_t room = kMaxTextLength - text.size();
    while (room > 0 && room < clean.size() && IsContinuation(static_cast<unsigned char>(clean[room]))) --room;
    clean.resize(std::min(room, clean.size()));
  }
  text.insert(caret, clean);
  caret += clean.size();
}

void ApplyEditKey(std::string& text, size_t& caret, platform::EditKey key) {
  caret = std::min(caret, text.size());
  switch (key) {
    case platform::EditKey::kBackspace: {
      const size_t from = PreviousBoundary(text, caret);
      text.erase(from, caret - from);
      caret = from;
      break;
    }
    case platform::EditKey::kDelete:
      text.erase(caret, NextBoundary(text, caret) - caret);
      break;
    case platform::EditKey::kLeft:
      caret = PreviousBoundary(text, caret);
      break;
    case platform::EditKey::kRight:
      caret = NextBoundary(text, caret);
      break;
    case platform::EditKey::kHome:
      caret = 0;
      break;
    case platform::EditKey::kEnd:
      caret = text.size();
      break;
  }
}

}  // namespace quillor::ui

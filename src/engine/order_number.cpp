#include "engine/order_number.h"

namespace quillor::engine {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// More significant digits than this cannot be a swap order; stopping here
// keeps the value far from any overflow.
constexpr size_t kMaxSignificantDigits = 9;
}  // namespace

std::optional<long> OrderNumber(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  if (begin == end) return std::nullopt;
  for (size_t i = begin; i < end; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
  }
  while (begin + 1 < end && text[begin] == '0') ++begin;
  if (end - begin > kMaxSignificantDigits) return std::nullopt;
  long value = 0;
  for (size_t i = begin; i < end; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

bool ReadsAs(std::string_view text, int order) {
  const std::optional<long> n = OrderNumber(text);
  return n.has_value() && *n == order;
}

int RingIndexOfNumber(std::string_view text) {
  const std::optional<long> n = OrderNumber(text);
  if (!n) return -1;
  for (size_t i = 0; i < SwapOrderRing.size(); ++i) {
    if (OrderNumber(SwapOrderRing[i]) == n) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace quillor::engine

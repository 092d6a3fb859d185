// Reading a swap order text as a number, as every count table does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/swap_order_ring.h"

namespace quillor::engine {

using platform::SwapOrderRing;

// The number a text reads as: digits only, with blanks (spaces, tabs)
// around them and leading zeros allowed. Nothing for any other text and
// for numbers of more than nine significant digits, which no order has.
// Never throws and never overflows, whatever the text.
std::optional<long> OrderNumber(std::string_view text);
// Whether the text reads as the number `order` (e.g. 1324).
bool ReadsAs(std::string_view text, int order);
// Index in SwapOrderRing of the order the text reads as, or -1.
int RingIndexOfNumber(std::string_view text);

}  // namespace quillor::engine

// Reading a swap order text as a number, as every count table does.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillor::engine {

// The 13 swap orders in ring order; one F5 press moves one step on.
inline constexpr std::array<std::string_view, 13> SwapOrderRing = {
    "1234", "1243", "1324", "1432", "2143", "2314", "2431", "3124", "3214", "3421", "4132", "4213", "4321"};

// The number a text reads as: digits only, with blanks (spaces, tabs)
// around them and leading zeros allowed. Nothing for any other text and
// for numbers of more than nine significant digits, which no order has.
// Never throws and never overflows, whatever the text.
std::optional<long> OrderNumber(std::string_view text);
// Whether the text reads as the number `order` (e.g. 1324).
bool ReadsAs(std::string_view text, int order);
// Index in SwapOrderRing of the order the text reads as, or -1.
int RingIndexOfNumber(std::string_view text);
// Index in SwapOrderRing of the order whose exact four digits the text is,
// or -1 (the tracker compares as text).
int RingIndexOfText(std::string_view text);

}  // namespace quillor::engine

// The pre-rotation and hand-over tables follow from the ring by one rule.
#include "kodes/rotation.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/swap_order_ring.h"

namespace quillor::kodes {
namespace {

// Fewest taps from ring index `from` to an order whose `side` digit is '1'
// and whose other side holds a player who held neither side of `saved`.
int FewestTaps(int from, const std::string& saved, int side) {
  for (int taps = 1; taps <= 13; ++taps) {
    const std::string o(platform::SwapOrderRing[static_cast<size_t>((from + taps) % 13)]);
    const char other = o[static_cast<size_t>(1 - side)];
    if (o[static_cast<size_t>(side)] == '1' && other != saved[0] && other != saved[1]) return taps;
  }
  return -1;
}

TEST(RotationTable, EachRowIsTheFewestTapsToEachSide) {
  const auto& table = RotationTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string saved(platform::SwapOrderRing[i]);
    SCOPED_TRACE(saved);
    const RotationRow& row = table[i];
    EXPECT_EQ(row.order, std::stoi(saved));
    EXPECT_EQ(row.pre_taps, FewestTaps(static_cast<int>(i), saved, 0));
    EXPECT_EQ(row.handover_taps, FewestTaps(static_cast<int>(i) + row.pre_taps, saved, 1));
  }
}

TEST(RotationTable, SettleWaitsAreTheTableValues) {
  const int settle[13] = {1500, 1500, 1500, 500, 500, 500, 500, 1000, 1000, 1250, 1500, 1250, 1500};
  for (size_t i = 0; i < 13; ++i) EXPECT_EQ(RotationTable()[i].settle_ms, settle[i]) << platform::SwapOrderRing[i];
}

}  // namespace
}  // namespace quillor::kodes

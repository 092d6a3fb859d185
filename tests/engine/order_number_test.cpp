// Reading an order text as a number, as every count table does.
#include "engine/order_number.h"

#include <gtest/gtest.h>

#include <string>

namespace quillor::engine {
namespace {

TEST(OrderNumber, ReadsDigitsWithBlanksAndLeadingZeros) {
  const struct {
    const char* text;
    std::optional<long> number;
  } cases[] = {
      {"1234", 1234},    {" 1324", 1324},      {"2431  ", 2431},   {"\t4321\t", 4321}, {"00001432", 1432},
      {"0", 0},          {"000", 0},           {"1235", 1235},     {"999999999", 999999999},
      {"", std::nullopt}, {"   ", std::nullopt}, {"12 34", std::nullopt}, {"-1234", std::nullopt},
      {"+1234", std::nullopt}, {"1234.0", std::nullopt}, {"12a4", std::nullopt}, {"1e3", std::nullopt},
      {"0x10", std::nullopt}, {"1000000000", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(OrderNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(OrderNumber, NeverOverflowsOnHugeOrOddText) {
  EXPECT_EQ(OrderNumber(std::string(100000, '9')), std::nullopt);
  EXPECT_EQ(OrderNumber(std::string(100000, '0') + "2314"), 2314);
  EXPECT_EQ(OrderNumber(std::string("13\0" "24", 5)), std::nullopt);
  EXPECT_EQ(OrderNumber("\xff\xfe"), std::nullopt);
}

TEST(OrderNumber, RingIndexOfEveryOrderAndOfNoOrder) {
  for (size_t i = 0; i < SwapOrderRing.size(); ++i) {
    EXPECT_EQ(RingIndexOfNumber(SwapOrderRing[i]), static_cast<int>(i));
    EXPECT_EQ(RingIndexOfNumber(" 0" + std::string(SwapOrderRing[i]) + " "), static_cast<int>(i));
  }
  for (const char* text : {"1235", "1111", "", "abc", "12345", "0"}) EXPECT_EQ(RingIndexOfNumber(text), -1) << text;
  EXPECT_TRUE(ReadsAs("01324", 1324));
  EXPECT_FALSE(ReadsAs("1324", 1234));
  EXPECT_FALSE(ReadsAs("x", 0));
}

}  // namespace
}  // namespace quillor::engine

// The per-pixel blend of the portrait cross-fade and its rounding.
#include <gtest/gtest.h>

#include <cmath>

#include "fighters/blend.h"

namespace quillor::fighters {
namespace {

TEST(BlendChannel, RoundsHalvesToEven) {
  struct Case {
    int emblem, portrait, t, expected;
  };
  const Case cases[] = {
      {0, 50, 7, 4},      // 3.5
      {0, 150, 7, 10},    // 10.5
      {0, 250, 7, 18},    // 17.5
      {1, 0, 50, 0},      // 0.5
      {3, 0, 50, 2},      // 1.5
      {5, 0, 50, 2},      // 2.5
      {255, 0, 93, 18},   // 17.85
      {255, 0, 7, 237},   // 237.15
      {100, 200, 91, 191},
      {0, 0, 44, 0},
      {255, 255, 37, 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlendChannel(c.emblem, c.portrait, c.t), c.expected)
        << c.emblem << " to " << c.portrait << " at " << c.t;
  }
}

TEST(BlendChannel, MatchesTiesToEvenForEveryChannelPairAndFrameWeight) {
  for (int t = 0; t <= 100; ++t) {
    for (int e = 0; e < 256; ++e) {
      for (int p = 0; p < 256; ++p) {
        const int expected = static_cast<int>(std::nearbyint(((100 - t) * e + t * p) / 100.0));
        ASSERT_EQ(BlendChannel(e, p, t), expected) << e << " to " << p << " at " << t;
      }
    }
  }
}

TEST(BlendColor, BlendsEachByteAloneAndEndsOnTheSources) {
  const ui::Color emblem = ui::Rgb(0, 255, 50);
  const ui::Color portrait = ui::Rgb(50, 0, 150);
  EXPECT_EQ(BlendColor(emblem, portrait, 7), ui::Rgb(4, 237, 57));
  EXPECT_EQ(BlendColor(emblem, portrait, 0), emblem);
  EXPECT_EQ(BlendColor(emblem, portrait, 100), portrait);
}

}  // namespace
}  // namespace quillor::fighters

#include "scale/ticks.h"

#include <gtest/gtest.h>

#include "scale/state.h"

namespace {

std::string Numeral(RingScheme style, float value, float division) {
  gTickPeriodMode = kSubdivisionX1;
  gDigitStyle = style;
  NumeralText text;
  ClassifyTick(1, value, division, text, true);
  return text;
}

TEST(Ticks, LengthsOverOnePeriod) {
  const struct {
    TickPattern pattern;
    Subdivision subdivision;
    std::vector<float> factors;
  } cases[] = {
      {1, kSubdivisionX10, {1.5, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 1.5}},
      {3, kSubdivisionX12, {1.2, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 1.2}},
      {4, kSubdivisionX5, {1.5, 0.5, 0.5, 0.5, 0.5, 1.5}},
      {5, kSubdivisionX2, {1.5, 1, 1.5}},
      {7, kSubdivisionX1, {1.5, 1.5}},
      {6, kSubdivisionX10, {1.5, 0.98, 0.77, 0.62, 0.53, 0.5, 0.53, 0.62, 0.77, 0.98, 1.5}},
      {9, kSubdivisionX10, {1.5, 0.98, 0.77, 0.62, 0.53, 0.7}},
      {9, kSubdivisionX5, {1.5, 0.77, 0.53, 0.53, 0.77}},
      {9, kSubdivisionX2, {1.5, 0.7}},
      {77, Subdivision(77), {1.5, 0.5, 0.5, 0.5, 0.5, 1}},
  };
  for (const auto& [pattern, subdivision, factors] : cases) {
    gTickPeriodMode = subdivision;
    NumeralText text = "kept";
    for (size_t i = 0; i < factors.size(); ++i) {
      EXPECT_NEAR(ClassifyTick(pattern, -10.0f * i, 10, text, false), factors[i], 1e-6)
          << +pattern << " at " << i;
    }
    EXPECT_STREQ(text, "kept");
  }
  NumeralText text;
  gTickPeriodMode = kSubdivisionX10;
  EXPECT_NEAR(ClassifyTick(6, 1, -1, text, false), 1.58, 1e-6);
}

TEST(Ticks, NoMajorIsLostToRounding) {
  gTickPeriodMode = kSubdivisionX10;
  for (const auto& [first, division] : {std::pair{0, 2.54f}, {10000, 0.1f}, {0, -0.3f}}) {
    for (int k = 0; k < 2000; ++k) {
      NumeralText text;
      ClassifyTick(1, float(first) * division + float(k) * division, division, text, true);
      ASSERT_EQ(text[0] != '\0', k % 10 == 0) << division << " at " << k;
    }
  }
}

TEST(Ticks, Numerals) {
  EXPECT_EQ(Numeral(kRingSchemeCustom, -2, 0.5f), "-2");
  EXPECT_EQ(Numeral(kRingSchemeCustom, 2.5f, 0.5f), "2.50");
  EXPECT_EQ(Numeral(kRingSchemeCustom, 2.5f, 0.005f), "2.500");
  EXPECT_EQ(Numeral(kRingSchemeCustom, 2.5f, 0.0005f), "2.5000");
  EXPECT_EQ(Numeral(kRingSchemeCustom, -2.5f, -0.5f), "-2.5000");
  EXPECT_EQ(Numeral(kRingSchemeCustom, 8589934592.0f, 1), "8589934592");
  EXPECT_EQ(Numeral(kRingSchemeWatch, 0, 0.25f), "12");
  EXPECT_EQ(Numeral(kRingSchemeWatch1, 2.75f, 0.25f), "2");
  EXPECT_EQ(Numeral(kRingSchemeWatchRoman, 0, 0.25f), "XII");
  EXPECT_EQ(Numeral(kRingSchemeWatchRoman, 9, 0.25f), "IX");
  EXPECT_EQ(Numeral(kRingSchemeWatchRoman, -4, 0.25f), "-4");
}

TEST(Ticks, WidthsAndDots) {
  gLineWidth = 2;
  const float widths[9][2] = {{2, 2}, {3, 1}, {3, 1}, {2.6, 2}, {2, 2}, {2, 2}, {2.6, 2}, {3, 1}, {3, 1}};
  for (TickPattern pattern = 1; pattern <= 9; ++pattern) {
    EXPECT_FLOAT_EQ(SizeTick(pattern, 1.5f, -40).width, widths[pattern - 1][0]) << +pattern;
    EXPECT_FLOAT_EQ(SizeTick(pattern, 0.5f, -40).width, widths[pattern - 1][1]) << +pattern;
    EXPECT_EQ(SizeTick(pattern, 0.5f, -40).length, pattern == 5 ? 1.5f : -20);
    EXPECT_EQ(SizeTick(pattern, 1, -40).length, -40);
  }
}

}  // namespace

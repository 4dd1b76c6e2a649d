/*
 * Measures lines and arcs pixel by pixel. Alpha is the width less the distance from the line, held
 * between 0 and 1. Where the walk along a line leaves samples out, its result has to equal, byte
 * for byte, a slower drawing that tries more. The drawing calls name no target: they go to the
 * Canvas built last, so the expected picture is finished before the second canvas is made.
 */
#include "scale/strokes.h"

#include <random>

#include "tests/support/canvas.h"

namespace {

constexpr UnitColor kOrange = ToUnit({255, 128, 1});

// The walk with nothing left out: every step is taken, and samples right across a target of 40 x 40 at most.
void DrawEverySample(Point from, Point to, float fromWidth, float toWidth) {
  // Squares of samples cover both ends, and bands right across the target cover the walk and a
  // margin before and after it. Many samples overlap, which does no harm because a plot keeps the
  // higher alpha.
  WithPen(kOrange, [&](auto pen) {
    const Segment segment = MakeSegment(from, to);
    const int reach = int(std::max(fromWidth, toWidth) + 2.5);
    const int sx = to.x < from.x ? -1 : 1;
    const int sy = to.y < from.y ? -1 : 1;
    const bool alongX = std::abs(to.y - from.y) <= std::abs(to.x - from.x);
    const auto [minor, major] = std::minmax({std::abs(to.x - from.x), std::abs(to.y - from.y)});
    int x = int(from.x);
    int y = int(from.y);
    const auto block = [&](int sign, float width) {
      for (int j = -reach; j < reach && gScaleHighQuality; ++j) {
        for (int i = -reach; i < reach; ++i)
          PlotSegmentPixel(pen, segment, x + sign * i * sx, y + sign * j * sy, width);
      }
    };
    const auto band = [&](int ahead, float width) {
      for (int i = 0; i < 40 && gScaleHighQuality; ++i)
        PlotSegmentPixel(pen, segment, alongX ? x + ahead * sx : i, alongX ? i : y + ahead * sy, width);
    };
    block(1, fromWidth);
    for (int k = 1; k <= reach; ++k) band(-k, fromWidth);
    float error = 2 * minor - major;
    for (int k = 0; float(k) <= major; ++k, error += 2 * minor) {
      const float t = float(k) / major;
      band(0, (1 - t) * fromWidth + t * toWidth);
      if (!gScaleHighQuality) PlotCoveragePixel(pen, x, y, 1);
      for (; error >= 0; error -= 2 * major) alongX ? y += sy : x += sx;
      alongX ? x += sx : y += sy;
    }
    for (int k = 0; k < reach; ++k) band(k, toWidth);
    block(-1, toWidth);
  });
}

TEST(Plot, KeepsTheHigherAlphaAndAlwaysWritesTheColour) {
  const Canvas canvas({3, 1}, true, true);
  WithPen(kOrange, [](auto pen) {
    for (const int x : {-1, 0, 3}) PlotCoveragePixel(pen, x, 0, 0.5f);
    PlotCoveragePixel(pen, 0, 1, 1);
    // Zero coverage still writes the colour, so pixel 1 ends up orange at alpha 0.
    PlotCoveragePixel(pen, 1, 0, 0);
  });
  // The half alpha outlasts this quarter, but the blue replaces the orange.
  WithPen({0, 0, 1}, [](auto pen) { PlotCoveragePixel(pen, 0, 0, 0.25f); });
  gColorPrefilled = true;
  // The colour is taken as already there, so pixel 2 gets alpha alone.
  WithPen(kOrange, [](auto pen) { PlotCoveragePixel(pen, 2, 0, 1); });
  EXPECT_EQ(PixelsOf(canvas.world),
            (std::vector<Pixel>{{16384, 0, 0, 32768}, {0, 32768, 16448, 128}, {32768, 0, 0, 0}}));
}

TEST(Plot, EveryColourByteSurvives) {
  const Canvas canvas({1, 1});
  for (int v = 0; v < 256; ++v) {
    // A value divided by 255 and multiplied again can end just below itself, and cutting off the
    // fraction would then lose one.
    WithPen(ToUnit({uint8_t(v), 0, 0}), [](auto pen) { PlotCoveragePixel(pen, 0, 0, 1); });
    ASSERT_EQ(canvas.At(0, 0)[1], v);
  }
}

TEST(Lines, FadeOverOnePixelAndHaveRoundCaps) {
  const Canvas canvas({30, 12});
  gLineWidth = 2.5f;
  // Swapped, the line runs from (10, 5) to (20, 5). At (15, 7) the distance is 2, and 2.5 - 2
  // leaves half of 255.
  DrawLineSwapped({5, 10}, {5, 20}, true, kOrange);
  const int cases[][3] = {{15, 5, 255}, {15, 6, 255}, {15, 7, 127}, {15, 3, 127}, {15, 8, 0},
                          {8, 5, 127},  {22, 5, 127}, {22, 6, 67},  {8, 3, 0}};  // 2.5 - sqrt(5) = 0.264
  for (const auto& [x, y, alpha] : cases) EXPECT_EQ(canvas.Alpha(x, y), alpha) << x << "," << y;
  EXPECT_EQ(canvas.At(15, 8), Pixel{});
}

TEST(Lines, TaperAlongTheWalk) {
  const Canvas canvas({30, 12});
  DrawTaperedLine(kOrange, {4, 5}, {20, 5}, 3, 1);
  EXPECT_EQ(canvas.Alpha(16, 6), 127);  // Three quarters along, the reach is 1.5.
  // 10 / 16 of the way the reach is 3 - 2 * 0.625 = 1.75. Less 1 for the distance, that is 0.75 *
  // 255 = 191.
  EXPECT_EQ(canvas.Alpha(14, 6), 191);
  EXPECT_EQ(canvas.Alpha(21, 5), 0);
}

TEST(Lines, AlmostUprightHaveNoHoles) {
  for (int ulps = 1; ulps < 12; ++ulps) {
    const Canvas canvas({965, 300});
    // At 960 neighbouring floats are 1 / 16384 apart, so the ends differ by 1 to 11 of the
    // smallest possible steps.
    DrawThickLine(kOrange, {960, 1.3f}, {960 + float(ulps) / 16384, 289.7f}, 1.5f);
    for (int y = 2; y < 290; ++y) {
      for (const int x : {959, 960, 961})
        ASSERT_NEAR(canvas.Alpha(x, y), x == 960 ? 255 : 127, 1) << ulps << ": " << y;
    }
  }
}

TEST(Lines, AreWholeAtAnySlant) {
  for (const float width : {2.0f, 3.4f, 20.0f}) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const Point from = {45.9f, 45.1f};
      const Point to = {from.x + 23 * std::cos(degrees / 57.3f), from.y + 23 * std::sin(degrees / 57.3f)};
      const Canvas expected({90, 90});
      WithPen(kOrange, [&](auto pen) {
        // Tries every pixel of the canvas, so one that the walk misses breaks the equality.
        for (int i = 0; i < 90 * 90; ++i) PlotSegmentPixel(pen, MakeSegment(from, to), i % 90, i / 90, width);
      });
      const Canvas drawn({90, 90});
      DrawThickLine(kOrange, from, to, width);
      ASSERT_TRUE(drawn.world.bytes == expected.world.bytes) << width << " at " << degrees;
    }
  }
}

TEST(Lines, RecolourWhatIsAlreadyOpaque) {
  const Canvas canvas({9, 9});
  DrawThickLine({1, 0, 0}, {0, 4}, {8, 4}, 2);
  DrawThickLine(kOrange, {4, 0}, {4, 8}, 2);
  EXPECT_EQ(canvas.At(4, 4), (Pixel{255, 255, 128, 1}));
}

TEST(Lines, AreOnePixelAStepInDraft) {
  const Canvas canvas({30, 12}, false);
  DrawThickLine(kOrange, {10.7f, 5}, {20.2f, 5}, 9);
  const Extent line = ExtentOf(canvas.world);
  EXPECT_EQ(line.left, 10);
  // A length of 9.5 gives samples 0 to 9; the width of 9 plays no part.
  EXPECT_EQ(line.count, 10);
}

TEST(Lines, TooShortToHaveADirectionDrawNothing) {
  const Canvas canvas({9, 9});
  DrawThickLine(kOrange, {4, 4}, {4, 4}, 3);
  DrawThickLine(kOrange, {4, 4}, {4.09f, 4}, 3);
  EXPECT_EQ(ExtentOf(canvas.world).count, 0);
}

TEST(Lines, SkippingWhatCannotShowChangesNoPixel) {
  // A fixed seed and no library distribution keep the lines the same with every standard library.
  std::mt19937 random(1);
  const auto between = [&](float low, float high) {
    return low + (high - low) * float(random() % 10001) / 10000;
  };
  // The remainders of i mix the cases, so that level, long and wide lines meet draft and 16-bit
  // targets in changing combinations.
  for (int i = 0; i < 400; ++i) {
    // Through or near the target, from up to 30000 pixels away.
    const Point middle = {between(-15, 55), between(-15, 45)};
    const float angle = i % 7 ? between(0, 7) : 0;
    const auto end = [&](float sign) {
      const float length = sign * between(0.2f, i % 20 == 1 ? 30000 : 40);
      return Point{middle.x + length * std::cos(angle), middle.y + length * std::sin(angle)};
    };
    const Point from = end(-1);
    const Point to = end(1);
    const float width = between(0.01f, i % 3 ? 3 : 14);

    const Canvas expected({40, 30}, i % 4 != 0, i % 2);
    DrawEverySample(from, to, width, width / 4);
    const Canvas drawn({40, 30}, i % 4 != 0, i % 2);
    DrawTaperedLine(kOrange, from, to, width, width / 4);
    ASSERT_TRUE(drawn.world.bytes == expected.world.bytes) << "line " << i;
  }
}

TEST(Arcs, AreWholeAtAnyRadiusAndKeepTheirHalo) {
  const std::pair<float, Point> circles[] = {{0.5f, {20, 15}},
                                             {12, {20.3f, 15}},
                                             {720, {-500, -480}},
                                             {1000, {20, 1015.4f}},
                                             {288000, {-287980, 300}}};
  for (const auto& [radius, center] : circles) {
    const Canvas canvas({40, 30});
    DrawArcBand(kOrange, center, radius, {}, 1.8f);
    EXPECT_GT(ExtentOf(canvas.world).count, 8);
    for (int i = 0; i < 40 * 30; ++i) {
      const int x = i % 40;
      const int y = i / 40;
      const double distance = std::hypot(x - double(center.x), y - double(center.y));
      const double coverage = std::clamp(1.8 - std::abs(radius - distance), 0.0, 1.0);
      // At 288000 neighbouring floats are 1 / 32 apart, which is 8 steps of alpha; hence the wider
      // tolerance.
      ASSERT_NEAR(canvas.Alpha(x, y), 255 * coverage, radius > 1e5 ? 10 : 1.1)
          << radius << ": " << x << "," << y;
    }
  }
  const Canvas canvas({100, 100});
  DrawArcBand(kOrange, {50, 50}, 30, {}, 1);  // The halo lies between squared distances 560 and 1240.
  EXPECT_EQ(canvas.At(74, 50), (Pixel{0, 255, 128, 1}));
  // 24 * 24 = 576 is within the halo; 23 * 23 = 529 is not, so even the colour stays unwritten.
  EXPECT_EQ(canvas.At(73, 50), Pixel{});
}

TEST(Arcs, EndAtTheirAngles) {
  const auto quarters = [](const Arc& arc) {
    const Canvas canvas({41, 41});
    DrawArcBand(kOrange, {20, 20}, 15, arc, 1.5f);
    return std::array{canvas.Alpha(35, 20), canvas.Alpha(20, 35), canvas.Alpha(5, 20), canvas.Alpha(20, 5)};
  };
  // The samples lie at 0, 1.57, 3.14 and 4.71 radians. From 1 to 4 takes in the middle two; the
  // flag goes with an arc that passes 0, as from 4.5 to 0.5.
  EXPECT_EQ(quarters({1, 4, false}), (std::array{0, 255, 255, 0}));
  EXPECT_EQ(quarters({4.5f, 0.5f, true}), (std::array{255, 0, 0, 255}));
  // Half a pixel of arc is 1 / 30.
  EXPECT_NEAR(quarters({1.5708f - 1 / 30.0f, 3, false})[1], 127, 1);
  // The fade lies inside the arc, here over the last pixel before its end.
  EXPECT_NEAR(quarters({1, 3.1416f + 1 / 30.0f, false})[2], 127, 1);
}

}  // namespace

/*
 * Draws whole scales on small canvases and reads ticks, underlines and numerals back from the
 * pixels. Ruler and Dial copy a base setting, let the test change it and return the picture; the
 * change runs after the canvas is built, so globals set in it hold for that drawing. Lists of
 * inked rows, columns or angles then stand for the picture. Lines are yellow and numerals red, so
 * that NumeralsOf can measure the text apart from the ticks.
 */
#include <cmath>

#include "platform/numbers.h"
#include "scale/ring_scale.h"
#include "scale/straight_scale.h"
#include "tests/support/canvas.h"
#include "tests/support/ledger.h"

namespace {

using Ints = std::vector<int>;

// With a reach of 1, a line on whole coordinates is exactly one pixel wide.
constexpr StraightScaleSettings kRuler = {.pixelsPerDivision = 10,
                                          .divisionValue = 1,
                                          .baseline = 50,
                                          .tickHeight = 20,
                                          .lineWidth = 1,
                                          .lineColor = {1, 1, 0},
                                          .digitColor = {255, 0, 0},
                                          .digitSize = 12};

// The radius is 0.3 * 200 = 60. Short, middle and long ticks reach half, one and one and a half
// times the tick height, so they end at 65, 70 and 75. Radius 63 therefore meets them all and 73
// only the long ones, as does 47 when mirrored.
constexpr RingScaleSettings kDial = {.degreesPerDivision = 30,
                                     .divisionValue = 1,
                                     .centerX = 100,
                                     .centerY = 100,
                                     .radiusFraction = 0.3f,
                                     .arcLength = 360,
                                     .tickHeight = 10,
                                     .lineWidth = 1,
                                     .lineColor = {1, 1, 0},
                                     .digitColor = {255, 0, 0},
                                     .digitSize = 12};

World Ruler(const std::function<void(StraightScaleSettings&)>& change, Size size = {100, 100}) {
  const Canvas canvas(size);
  StraightScaleSettings settings = kRuler;
  change(settings);
  DrawStraightScale(canvas.target, settings);
  return canvas.world;
}

World Dial(const std::function<void(RingScaleSettings&)>& change) {
  const Canvas canvas({200, 200});
  RingScaleSettings settings = kDial;
  change(settings);
  DrawRingScale(canvas.target, settings);
  return canvas.world;
}

Ints InkedInRow(const World& world, int y) {
  Ints columns;
  for (int x = 0; x < world.size.width; ++x) {
    if (PixelAt(world, x, y)[0] > 127) columns.push_back(x);
  }
  return columns;
}

Ints InkedInColumn(const World& world, int x) {
  Ints rows;
  for (int y = 0; y < world.size.height; ++y) {
    if (PixelAt(world, x, y)[0] > 127) rows.push_back(y);
  }
  return rows;
}

// The multiples of 5 degrees at which a dial has ink at this radius.
Ints InkedAngles(const World& world, double radius) {
  Ints angles;
  for (int degrees = 0; degrees < 360; degrees += 5) {
    // y grows downwards, so the angles run clockwise from the right. The nearest pixel may lie on
    // a soft edge, hence the test for any ink at all.
    const int x = int(std::lround(100 + radius * std::cos(Radians(degrees))));
    const int y = int(std::lround(100 + radius * std::sin(Radians(degrees))));
    if (PixelAt(world, x, y)[0] > 0) angles.push_back(degrees);
  }
  return angles;
}

TEST(StraightScale, TicksStandOnMultiplesOfTheDivision) {
  const World plain = Ruler([](auto&) {}, {101, 100});
  EXPECT_EQ(InkedInRow(plain, 60), (Ints{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(InkedInRow(plain, 70), (Ints{0, 50, 100}));
  EXPECT_EQ(InkedInRow(plain, 80), (Ints{0, 100}));
  EXPECT_EQ(InkedInRow(plain, 49), Ints{});
  // Value 5 is (5 - 2.5) * 10 = 25 pixels in and value 10 is at 75. From -2.5 the same places hold
  // 0 and 5.
  EXPECT_EQ(InkedInRow(Ruler([](auto& s) { s.startValue = 2.5f; }), 70), (Ints{25, 75}));
  EXPECT_EQ(InkedInRow(Ruler([](auto& s) { s.startValue = -2.5f; }), 70), (Ints{25, 75}));
  // Offsets are percentages, equal to pixels at a width of 100. The tick at 50 falls on the end
  // and is not drawn.
  EXPECT_EQ(InkedInRow(Ruler([](auto& s) { s.offsetStart = 20, s.offsetEnd = 50; }), 60), (Ints{20, 30, 40}));
  // Reversed, the ticks count back from the end at 100 - 65 = 35.
  EXPECT_EQ(InkedInRow(Ruler([](auto& s) { s.offsetEnd = 65, gScaleReversed = true; }), 60),
            (Ints{5, 15, 25, 35}));
}

TEST(StraightScale, VerticalStartsByWidthAndEndsByHeight) {
  // 10% of the width is 10, where 10% of the height would be 40. The end is 400 - 40 = 360, so the
  // last tick is at 350.
  const World world = Ruler([](auto& s) { s.vertical = true, s.offsetStart = s.offsetEnd = 10; }, {100, 400});
  EXPECT_EQ(InkedInColumn(world, 60).front(), 10);
  EXPECT_EQ(InkedInColumn(world, 60).back(), 350);
}

TEST(StraightScale, UnderlinesAndMirrors) {
  const auto rows = [](int style, MirrorMode mirror = kMirrorModeNone) {
    return InkedInColumn(
        Ruler([&](auto& s) { s.underline = UnderlineStyle(style), s.mirror = mirror, s.tickHeight = 40; }),
        5);
  };
  const Ints expected[] = {{},
                           {50},
                           {50, 70},
                           {49, 50, 51, 58},
                           {50, 59, 68},
                           {50, 54, 58, 62, 66, 70},
                           {50, 58, 62, 66, 70},
                           {50, 54, 58, 62, 66},  // The last line is fainter than half.
                           {}};
  for (int style = 1; style <= 9; ++style) EXPECT_EQ(rows(style), expected[style - 1]) << style;
  EXPECT_EQ(rows(kUnderlineStyleType2, kMirrorModeMirror), (Ints{30, 50}));
  EXPECT_EQ(rows(kUnderlineStyleType2, kMirrorModeDouble), (Ints{30, 50, 70}));
}

TEST(StraightScale, DrawsNothingWithoutRoomOrDivisions) {
  const auto isEmpty = [](const std::function<void(StraightScaleSettings&)>& change) {
    return ExtentOf(Ruler(change)).count == 0;
  };
  EXPECT_TRUE(isEmpty([](auto& s) { s.underline = kUnderlineStyleType1, s.offsetStart = s.offsetEnd = 60; }));
  // A division of 0 takes the underline away too, not just the ticks.
  EXPECT_TRUE(isEmpty([](auto& s) { s.underline = kUnderlineStyleType1, s.divisionValue = 0; }));
  EXPECT_TRUE(isEmpty([](auto& s) { s.pixelsPerDivision = 0; }));
  EXPECT_TRUE(isEmpty([](auto& s) { s.pixelsPerDivision = -1; }));
  EXPECT_EQ(NumeralsOf(Ruler([](auto& s) { s.drawDigits = true, s.digitSize = 0.2f; })).count, 0);
}

TEST(StraightScale, NumeralsRunFromTheTip) {
  // One numeral, "1000", at the tip (50, 80) or, mirrored, (50, 20). It is about 22 pixels long.
  const auto numeral = [](bool rotation, MirrorMode mirror, bool flipped = false) {
    return NumeralsOf(Ruler(
        [&](auto& s) {
          s.drawDigits = true, s.startValue = 1000, s.offsetStart = 50, s.digitRotation = rotation,
          s.mirror = mirror;
          gDigitsFlipped = flipped;
        },
        {100, 120}));
  };
  const Extent along = numeral(true, kMirrorModeNone);
  EXPECT_NEAR(along.left, 50, 1);
  EXPECT_NEAR(along.right, 71, 4);
  EXPECT_NEAR(along.bottom, 88, 1);
  const Extent across = numeral(false, kMirrorModeNone);
  EXPECT_NEAR(across.right, 58, 2);
  EXPECT_NEAR(across.bottom, 104, 4);
  EXPECT_EQ(numeral(true, kMirrorModeMirror).bottom, along.bottom - 60 - 6);
  // The tips are 60 apart, at 80 and 20. Across the ruler the text also moves back by 24, so that
  // it ends at the tip, near 104 - 84 = 20, and does not run over the tick.
  EXPECT_EQ(numeral(false, kMirrorModeMirror).bottom, across.bottom - 60 - 24);
  EXPECT_NEAR(numeral(true, kMirrorModeNone, true).left, 50 - 16, 3);
}

TEST(StraightScale, TextureModePrefillsTheColour) {
  const World world = Ruler([](auto&) { gColorPrefilled = true; });
  // Blank pixels carry the line colour at zero alpha.
  EXPECT_EQ(PixelAt(world, 99, 99), (Pixel{0, 255, 255, 0}));
  EXPECT_EQ(PixelAt(world, 10, 55), (Pixel{255, 255, 255, 0}));
}

TEST(Layouts, SpendNothingOnNumeralsFarOutside) {
  OpenLedger();
  // A baseline at 5000, and below a radius of 150 * 200 = 30000, put the numerals far off the
  // canvas.
  Ruler([](auto& s) { s.drawDigits = true, s.baseline = 5000; });
  Dial([](auto& s) { s.drawDigits = true, s.radiusFraction = 150, s.underline = kUnderlineStyleType5; });
  EXPECT_EQ(gLedger.objectsTaken, 2);  // The fonts.
}

TEST(RingScale, ArcsWrapAndRunClockwise) {
  // From 300 the arc ends at 420, which is 60; the tick there is left out.
  EXPECT_EQ(InkedAngles(Dial([](auto& s) { s.angleOffset = 300, s.arcLength = 120; }), 63),
            (Ints{0, 30, 300, 330}));
  // -690 is the same as 30. A negative arc starts that much earlier, at 330, and still runs
  // clockwise, so its first long tick is there.
  EXPECT_EQ(InkedAngles(Dial([](auto& s) { s.angleOffset = -690, s.arcLength = -60; }), 73), Ints{330});
  // The arc is held to one turn; with the full -400 the scale would start at 320.
  EXPECT_EQ(InkedAngles(Dial([](auto& s) { s.arcLength = -400; }), 73), (Ints{0, 300}));
  EXPECT_EQ(InkedAngles(Dial([](auto& s) { s.mirror = kMirrorModeMirror; }), 47), (Ints{0, 300}));

  const World underlined = Dial([](auto& s) {
    // Without divisions there are no ticks, yet the underline remains. The arc from 347 to 13
    // takes in 350 to 10.
    s.angleOffset = 347, s.arcLength = 26, s.degreesPerDivision = 0, s.tickHeight = 40;
    s.underline = kUnderlineStyleType2, s.mirror = kMirrorModeDouble;
  });
  for (const int radius : {40, 60, 80})
    EXPECT_EQ(InkedAngles(underlined, radius), (Ints{0, 5, 10, 350, 355}));
}

TEST(RingScale, FirstTickIsTheFirstMultipleOnTheArc) {
  // Start value, division, and the angle of the only tick on an arc of one division.
  const float cases[][3] = {{1, 3, 20}, {-1, 3, 10}, {1, -3, 10}, {-1, -3, 20}, {6, -3, 0}};
  // From 1 by 3 the first multiple is 3, two thirds of a division on: 2 / 3 * 30 = 20. By -3 the
  // values fall, so 0 comes first, at 10.
  for (const auto& c : cases) {
    const World world = Dial([&](auto& s) { s.startValue = c[0], s.divisionValue = c[1], s.arcLength = 30; });
    EXPECT_EQ(InkedAngles(world, 63), Ints{int(c[2])}) << c[0] << " by " << c[1];
  }
}

TEST(RingScale, LastTickDoesNotDependOnRounding) {
  for (const float spacing : {5.0f, 10.0f, 471859 / 65536.0f, 943718 / 65536.0f}) {  // 7.2 and 14.4 in 16.16
    const auto numerals = [&](float arc) {
      return Dial([&](auto& s) {
        s.degreesPerDivision = spacing, s.arcLength = arc, s.subdivision = kSubdivisionX1,
        s.drawDigits = true;
      });
    };
    // A tick at 360 would fall on the first. Fifty steps of 471859 / 65536 make 359.99985, just
    // short of 360, and must still count as the end. An arc of 359 has no such tick to begin with.
    EXPECT_TRUE(numerals(360).bytes == numerals(359).bytes) << spacing;
  }
  // Ticks at 8, 17, ... and, but for the end of the arc, at 35 degrees.
  const World ninths = Dial(
      [](auto& s) { s.startValue = -1, s.divisionValue = -9, s.degreesPerDivision = 9, s.arcLength = 35; });
  EXPECT_EQ(std::ranges::count(InkedAngles(ninths, 63), 35), 0);
  for (int start = 5; start < 360; start += 35) {
    // Ticks stand 0, 30 and 60 degrees along; the one at 90 is the end.
    const World world = Dial([&](auto& s) { s.angleOffset = float(start) + 0.01f, s.arcLength = 90; });
    EXPECT_EQ(InkedAngles(world, 63).size(), 3u) << start;
  }
  // From these angles, single precision would let in the tick at the arc's very end.
  for (const float start : {85.0f, 119.0f}) {
    const auto arc = [&](float length) {
      return Dial([&](auto& s) { s.angleOffset = start, s.arcLength = length, s.degreesPerDivision = 4.5f; });
    };
    EXPECT_TRUE(arc(90).bytes == arc(89).bytes) << start;
  }
}

TEST(RingScale, NumeralsFollowTheirOrientation) {
  // One numeral, "1000", about 22 by 8 pixels, at a tick that points down to (100, 175) or up to (100, 145).
  const struct {
    DigitOrientation orientation;
    MirrorMode mirror;
    // The middle of a numeral placed from the tip itself; the 20 pixels of digitRadiusOffset come
    // off in the check.
    int middleX, middleY;
    bool tall;
  } cases[] = {
      {kDigitOrientationTypeOne, kMirrorModeNone, 100, 191, true},
      {kDigitOrientationTypeOne, kMirrorModeMirror, 100, 138, true},
      {kDigitOrientationTypeOneFlip, kMirrorModeNone, 100, 191, true},
      {kDigitOrientationTypeOneFlip, kMirrorModeMirror, 100, 135, true},
      {kDigitOrientationTypeTwo, kMirrorModeNone, 88, 183, false},
      {kDigitOrientationTypeTwoFlip, kMirrorModeMirror, 104, 144, false},
      {kDigitOrientationConstant, kMirrorModeNone, 94, 180, false},
  };
  for (const auto& c : cases) {
    const Extent text = NumeralsOf(Dial([&](auto& s) {
      // Ten degrees of arc are less than a division of 30, so just one tick is drawn.
      s.drawDigits = true, s.startValue = 1000, s.angleOffset = 90, s.arcLength = 10;
      s.digitOrientation = c.orientation, s.mirror = c.mirror, s.digitRadiusOffset = -10;
    }));
    SCOPED_TRACE(testing::Message() << "orientation " << +c.orientation << ", mirror " << +c.mirror);
    EXPECT_NEAR((text.left + text.right) / 2, c.middleX, 3);
    EXPECT_NEAR((text.top + text.bottom) / 2, c.middleY - 20, 3);  // Pulled in by 10% of the width.
    EXPECT_EQ(text.bottom - text.top > text.right - text.left, c.tall);
  }
}

}  // namespace

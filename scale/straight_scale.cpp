/*
 * Draws a ruler along x or y: underlines first, then ticks with their numerals, once for each
 * side. MeasureExtent fixes where the first tick stands and what it is worth, and both sides share
 * that result. Positions are kept as along and across the axis until OnAxes turns them into x and
 * y, so the same code serves both directions.
 */
#include "scale/straight_scale.h"

#include "scale/layout.h"
#include "scale/strokes.h"
#include "scale/ticks.h"

namespace {

// Positions along the axis.
struct Extent {
  // `first` is the place of tick 0; a tick that would fall on `end` is left out.
  float first, end;
  float firstValue;
};

Extent MeasureExtent(const ScaleTarget& target, const StraightScaleSettings& s) {
  const float start = float(target.width) * s.offsetStart / 100;
  const float axis = float(s.vertical ? target.height : target.width);
  // The first tick stands on a multiple of the division value, not on the start value. From 7, in
  // divisions of 2 and 10 pixels with the start at 50, it is worth 6 and stands at 45, so that 7
  // still falls on 50.
  const NearestMultiple multiple = FindNearestMultiple(s.startValue, s.divisionValue);
  return {.first = start + multiple.divisions * s.pixelsPerDivision,
          .end = axis - axis * s.offsetEnd / 100,
          .firstValue = s.startValue + multiple.delta};
}

Point OnAxes(const StraightScaleSettings& s, float along, float across) {
  return s.vertical ? Point{across, along} : Point{along, across};
}

void DrawUnderlines(const StraightScaleSettings& s, const Extent& extent, float tickHeight) {
  const float from = gScaleReversed ? extent.end : extent.first;
  const float to = gScaleReversed ? extent.first : extent.end;
  for (const Underline& line : UnderlinesOf(s.underline)) {
    // A mirrored side passes a negative height, which puts the lines on the other side of the
    // baseline: offset 5 at height 20 lies 10 pixels away, at -20 it is -10.
    const float across = s.baseline + line.offset * (tickHeight / 10);
    DrawThickLine(s.lineColor, OnAxes(s, from, across), OnAxes(s, to, across), line.widthFactor * gLineWidth);
  }
}

// From a tick's free end to its numeral's first character.
Point NumeralOffset(const StraightScaleSettings& s, bool mirrored, std::string_view text) {
  // An estimate that asks nothing of Windows: "120" at size 10 counts as 15 pixels. Without
  // digitRotation the text runs across the axis, and a mirrored numeral backs off by this length;
  // with it the text runs along the axis, and half a digit size is taken instead.
  const float halfSize = 0.5f * s.digitSize;
  const float halfLength = float(text.size()) * halfSize;
  const bool backByLength = s.digitRotation && (s.vertical || !gDigitsFlipped);
  const float along = !gScaleReversed ? 0 : backByLength ? -halfLength : -halfSize;
  const float across = !mirrored ? 0 : s.digitRotation ? -halfSize : -halfLength;
  return OnAxes(s, along, across);
}

void DrawNumeral(const NumeralPen& pen, const StraightScaleSettings& s, bool mirrored, Point tip,
                 std::string_view text) {
  const bool upright = s.vertical != s.digitRotation;
  const float angle = (upright ? 0.0f : 90.0f) + (gDigitsFlipped ? 180.0f : 0.0f);
  Point offset = NumeralOffset(s, mirrored, text);
  // Reads `offset` anew at each call, so the loop below moves the next character just by changing
  // it.
  const auto anchor = [&] { return Point{tip.x + offset.x, tip.y + offset.y}; };
  if (!CanReachTarget(pen, anchor(), LongestAdvance(pen, text))) return;
  for (const char character : text) {
    DrawCharacter(pen, character, anchor(), angle);
    const int advance = Advance(pen, character);
    (upright ? offset.x : offset.y) += float(gDigitsFlipped ? -advance : advance);
  }
}

void DrawTicks(const ScaleTarget& target, const StraightScaleSettings& s, const Extent& extent,
               float tickHeight, bool mirrored) {
  const NumeralPen pen = MakeNumeralPen(s.drawDigits, s.digitSize, s.digitColor, target);
  // Each tick is worked out from its number: sums would drift.
  for (int k = 0;; ++k) {
    const float position = extent.first + float(k) * s.pixelsPerDivision;
    if (!(position < extent.end)) break;
    // Mirrors the place within the extent while the value keeps growing with k. From 45 to 245,
    // the tick at 55 moves to 235.
    const float along = gScaleReversed ? extent.end + extent.first - position : position;
    const float value = extent.firstValue + float(k) * s.divisionValue;

    NumeralText text = "";
    const float factor = ClassifyTick(s.pattern, value, s.divisionValue, text, bool(pen.font));
    const TickSize size = SizeTick(s.pattern, factor, tickHeight);
    const Point tip = OnAxes(s, along, s.baseline + size.length);
    DrawThickLine(s.lineColor, OnAxes(s, along, s.baseline), tip, size.width);
    if (text[0]) DrawNumeral(pen, s, mirrored, tip, text);
  }
}

}  // namespace

void DrawStraightScale(const ScaleTarget& target, const StraightScaleSettings& settings) {
  if (settings.divisionValue == 0) return;
  SetScaleTarget(target);
  gLineWidth = settings.lineWidth;
  gTickPeriodMode = kSubdivisionX10;
  // Needs the target set above, and comes before the extent is tested, so even a scale without
  // length colours its target.
  if (gColorPrefilled) PrefillColor(settings.lineColor);

  const Extent extent = MeasureExtent(target, settings);
  if (!(extent.first < extent.end)) return;
  ForEachSide(settings.mirror, [&](bool mirrored) {
    const float tickHeight = mirrored ? -settings.tickHeight : settings.tickHeight;
    DrawUnderlines(settings, extent, tickHeight);
    // The loop over the ticks ends only because each step moves forward, hence the test.
    if (settings.pixelsPerDivision > 0) DrawTicks(target, settings, extent, tickHeight, mirrored);
  });
}

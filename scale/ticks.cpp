/*
 * Decides a tick's length, numeral and stroke width from its value. ClassifyTick divides the value
 * by the division, finds the tick's place in a repeating period and returns a length factor, which
 * SizeTick turns into pixels. SizeTick knows a major tick by that factor alone, so both calls must
 * get the same pattern. The period, numeral style and line width come from the renderer's globals,
 * which have to be set beforehand.
 */
#include "scale/ticks.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "platform/numbers.h"
#include "scale/state.h"

namespace {

enum class Lengths {
  kStepped,  // Major, medium and minor.
  kGraded,   // A parabola that is lowest in the middle of the period.
  kGradedWithMiddle,
};

enum class Widths { kEven, kByLength, kBoldMajors };

struct PatternRow {
  Lengths lengths;
  Widths widths;
  float majorFactor = 1.5f;
  bool minorsAreDots = false;
};

constexpr PatternRow kPatterns[] = {
    {Lengths::kStepped, Widths::kEven},
    {Lengths::kStepped, Widths::kByLength},
    {Lengths::kStepped, Widths::kByLength, 1.2f},
    {Lengths::kStepped, Widths::kBoldMajors},
    {Lengths::kStepped, Widths::kEven, 1.5f, true},
    {Lengths::kGraded, Widths::kEven},
    {Lengths::kGraded, Widths::kBoldMajors},
    {Lengths::kGraded, Widths::kByLength},
    {Lengths::kGradedWithMiddle, Widths::kByLength},
};

const PatternRow& RowOf(TickPattern pattern) {
  // An unknown number, 0 included, falls back to pattern 1 instead of reading outside the table.
  return kPatterns[pattern >= 1 && pattern <= std::size(kPatterns) ? pattern - 1 : 0];
}

struct Period {
  int ticks;
  int mediumEvery;
};

Period PeriodOf(Subdivision subdivision) {
  switch (subdivision) {
    case kSubdivisionX12: return {12, 6};
    case kSubdivisionX5: return {5, 5};
    case kSubdivisionX2: return {2, 1};
    case kSubdivisionX1: return {1, 1};
    default: return {10, 5};
  }
}

// `place` is the tick's position in its period; it is negative under a negative division.
float LengthFactor(const PatternRow& row, Period period, int place) {
  if (place == 0) return row.majorFactor;
  // With {12, 6} the sixth tick is medium, {5, 5} has no medium tick, and {2, 1} makes the one
  // between two majors medium.
  if (row.lengths == Lengths::kStepped) return place % period.mediumEvery == 0 ? 1 : 0.5f;
  const float half = float(period.ticks) / 2;
  // Of 10 ticks, place 1 gives -0.8 and so a factor of 0.98, and place 5 gives 0.5. A period of 5
  // has no tick in its exact middle.
  const float fromMiddle = (float(place) - half) / half;
  if (fromMiddle == 0 && row.lengths == Lengths::kGradedWithMiddle) return 0.7f;
  return 0.5f + fromMiddle * fromMiddle * 0.75f;
}

void FormatNumeral(float value, float divisionValue, NumeralText& text) {
  constexpr const char* kRomanHours[] = {"I",   "II",   "III", "IV", "V",  "VI",
                                         "VII", "VIII", "IX",  "X",  "XI", "XII"};
  const long long whole = Truncate<long long>(value);
  // On a watch 0 reads as 12, and fractions are dropped: 3.25 is written as 3 or III.
  const long long hour = whole == 0 ? 12 : whole;
  if (gDigitStyle == kRingSchemeWatchRoman && hour >= 1 && hour <= 12) {
    std::snprintf(text, sizeof text, "%s", kRomanHours[hour - 1]);
  } else if (gDigitStyle >= kRingSchemeWatch) {
    std::snprintf(text, sizeof text, "%lld", hour);
  } else if (value == float(whole)) {
    std::snprintf(text, sizeof text, "%lld", whole);
  } else {
    const int decimals = divisionValue >= 0.01f ? 2 : divisionValue >= 0.001f ? 3 : 4;
    std::snprintf(text, sizeof text, "%.*f", decimals, double(value));
  }
}

}  // namespace

float ClassifyTick(TickPattern pattern, float value, float divisionValue, NumeralText& text,
                   bool drawDigits) {
  // Nearest, because the rounding error of `value` grows with the index and has either sign.
  const int64_t index = Truncate<int64_t>(std::round(double(std::abs(value)) / divisionValue));
  const Period period = PeriodOf(gTickPeriodMode);
  // Places count from value 0, not from the scale's first tick: 15 with a division of 1 is place 5
  // of 10.
  const int place = int(index % period.ticks);
  if (drawDigits) {
    text[0] = '\0';
    if (place == 0) FormatNumeral(value, divisionValue, text);
  }
  return LengthFactor(RowOf(pattern), period, place);
}

TickSize SizeTick(TickPattern pattern, float factor, float tickHeight) {
  const PatternRow& row = RowOf(pattern);
  TickSize size = {tickHeight * factor, gLineWidth};
  if (row.minorsAreDots && factor < 1) size.length = 0.75f * gLineWidth;
  if (row.widths == Widths::kByLength) size.width *= factor;
  // The exact comparison works because LengthFactor hands majorFactor on unchanged; at places
  // above 0 the parabola stays below 1.25.
  if (row.widths == Widths::kBoldMajors && factor == row.majorFactor) size.width *= 1.3f;
  return size;
}

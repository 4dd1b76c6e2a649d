#include "scale/ring_scale.h"

#include "platform/numbers.h"
#include "scale/layout.h"
#include "scale/strokes.h"
#include "scale/ticks.h"

namespace {

// A spacing such as 7.2 is not exact in 16.16, and its last tick would land a hair short of the first.
constexpr double kClosingTolerance = 0.003;

struct Vector {
  double x, y;
};

Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y}; }
Vector operator*(double factor, Vector v) { return {factor * v.x, factor * v.y}; }

Vector Turn(Vector v, double radians) {
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {cosine * v.x - sine * v.y, sine * v.x + cosine * v.y};
}

Point FromCenter(const RingScaleSettings& s, Vector v) {
  return {float(s.centerX + v.x), float(s.centerY + v.y)};
}

double NormalizeDegrees(double degrees) {
  const double reduced = degrees - 360.0 * (Truncate(degrees) / 360);
  return reduced < 0 ? reduced + 360 : reduced;
}

struct Sweep {
  double start, length;  // Degrees. Ticks stand from `start` on, and less than `length` beyond it.
  Arc band;
};

Sweep MeasureSweep(const RingScaleSettings& s) {
  const double length = std::abs(s.arcLength);
  if (length >= 360) return {s.angleOffset, 360 - kClosingTolerance, {0, 0, false}};
  const double start = double(s.angleOffset) + std::min(s.arcLength, 0.0f);
  const double from = NormalizeDegrees(start);
  const double to = NormalizeDegrees(start + length);
  const bool wraps = to < from;
  return {wraps ? from - 360 : from, length, {float(Radians(from)), float(Radians(to)), wraps}};
}

// Where a numeral belongs.
struct TickEnd {
  double degrees;
  Vector outward;
  double radius;  // Of the tip; negative when the tick reaches past the centre.
  bool mirrored;
};

// Where the next character of a numeral goes.
struct Cursor {
  Vector arm;  // From the centre.
  Vector correction;
  double radius;
  double degrees;
};

enum class Run { kAlongRadius, kAlongCircle, kUpright };

struct Direction {
  Run run;
  bool flipped;
};

Direction DirectionOf(DigitOrientation orientation) {
  switch (orientation) {
    case kDigitOrientationTypeOne: return {Run::kAlongRadius, false};
    case kDigitOrientationTypeOneFlip: return {Run::kAlongRadius, true};
    case kDigitOrientationTypeTwo: return {Run::kAlongCircle, false};
    case kDigitOrientationTypeTwoFlip: return {Run::kAlongCircle, true};
    default: return {Run::kUpright, false};
  }
}

// The angle under a chord, in radians; half a turn for a chord that doesn't fit.
double ChordAngle(double chord, double radius) {
  return 2 * std::asin(std::clamp(chord / (2 * radius), -1.0, 1.0));
}

// `first` is the advance of the first character and `rest` that of all the others.
Cursor StartNumeral(Direction direction, const TickEnd& tick, double size, int first, int rest) {
  Cursor cursor = {.arm = tick.radius * tick.outward,
                   .correction = {0, 0},
                   .radius = tick.radius == 0 ? 1 : std::abs(tick.radius),
                   .degrees = tick.degrees + (direction.flipped ? 180 : 0)};
  const auto pullIn = [&](double amount) {
    cursor.radius = std::max(cursor.radius - amount, 1.0);
    cursor.arm = cursor.radius * tick.outward;
  };
  // Glyphs hang from the left edge of their box, whichever way they are turned; this evens that out.
  const double reduced = NormalizeDegrees(tick.degrees);
  const Vector lean = {-std::sin(Radians(reduced) / 2), std::sin(Radians(reduced)) / 2};
  const double glyphHeight = 0.75 * size;

  switch (direction.run) {
    case Run::kAlongRadius:
      cursor.correction = first * lean;
      if (tick.mirrored) pullIn(direction.flipped ? glyphHeight : first + rest);
      if (!tick.mirrored && direction.flipped) pullIn(-rest);
      break;
    case Run::kAlongCircle: {
      const double setBack = gProtractorDigits && reduced >= 180 ? ChordAngle(rest, cursor.radius) : 0;
      const double drop = cursor.radius * std::sin(setBack);
      cursor.degrees += 90 - Degrees(setBack);
      if (!gProtractorDigits) cursor.correction = glyphHeight * lean;
      if (tick.mirrored) {
        pullIn(glyphHeight);
        cursor.arm.y += drop;
      }
      break;
    }
    case Run::kUpright:
      cursor.degrees = 0;
      cursor.arm = cursor.radius * tick.outward + Vector{-double(rest), 0};
      break;
  }
  return cursor;
}

void AdvanceCursor(Cursor& cursor, Direction direction, const TickEnd& tick, int advance) {
  const int signedAdvance = direction.flipped ? -advance : advance;
  switch (direction.run) {
    case Run::kAlongRadius:
      cursor.radius += signedAdvance;
      cursor.arm = cursor.radius * tick.outward;
      break;
    case Run::kAlongCircle: {
      const double turn = ChordAngle(signedAdvance, cursor.radius);
      cursor.arm = Turn(cursor.arm, turn);
      cursor.degrees += Degrees(turn);
      break;
    }
    case Run::kUpright: cursor.arm.x += advance; break;
  }
}

void DrawNumeral(const NumeralPen& pen, const RingScaleSettings& s, const TickEnd& tick,
                 std::string_view text) {
  const Vector push = double(pen.target.width) * s.digitRadiusOffset / 100 * tick.outward;
  // A numeral begins at its tip or, past the centre, at the tip's mirror image. Setting it back and writing
  // it take it its own length away each, and its corrections less than two characters more.
  const auto isNear = [&](double radius) {
    const float spread = 3 * LongestAdvance(pen, text) + 2 * pen.size;
    return CanReachTarget(pen, FromCenter(s, radius * tick.outward + push), spread);
  };
  if (!isNear(tick.radius) && !isNear(-tick.radius)) return;

  int advances[sizeof(NumeralText)];
  int total = 0;
  for (size_t i = 0; i < text.size(); ++i) total += advances[i] = Advance(pen, text[i]);

  const Direction direction = DirectionOf(s.digitOrientation);
  Cursor cursor = StartNumeral(direction, tick, s.digitSize, advances[0], total - advances[0]);
  for (size_t i = 0; i < text.size(); ++i) {
    DrawCharacter(pen, text[i], FromCenter(s, cursor.arm + cursor.correction + push), float(cursor.degrees));
    AdvanceCursor(cursor, direction, tick, advances[i]);
  }
}

void DrawUnderlines(const RingScaleSettings& s, const Sweep& sweep, float radius, bool mirrored) {
  const float step = (mirrored ? -s.tickHeight : s.tickHeight) / 10;
  for (const Underline& line : UnderlinesOf(s.underline)) {
    DrawArcBand(s.lineColor, {s.centerX, s.centerY}, radius + line.offset * step, sweep.band,
                line.widthFactor * gLineWidth);
  }
}

void DrawTicks(const ScaleTarget& target, const RingScaleSettings& s, const Sweep& sweep, float radius,
               bool mirrored) {
  const NumeralPen pen = MakeNumeralPen(s.drawDigits, s.digitSize, s.digitColor, target);
  // Unlike a ruler, a dial has no tick before its start.
  const NearestMultiple multiple = FindNearestMultiple(s.startValue, s.divisionValue);
  const bool isBeforeStart = multiple.divisions < 0;

  const float firstValue = isBeforeStart ? multiple.value + s.divisionValue : multiple.value;

  for (int k = 0;; ++k) {
    // Counted from the start, so that turning the dial can't add or lose the last tick.
    const double fromStartValue = multiple.delta + double(k + isBeforeStart) * s.divisionValue;
    const double swept = fromStartValue * s.degreesPerDivision / s.divisionValue;
    if (!(swept < sweep.length)) break;
    const float value = firstValue + float(k) * s.divisionValue;

    NumeralText text = "";
    const float factor = ClassifyTick(s.pattern, value, s.divisionValue, text, bool(pen.font));
    const TickSize size = SizeTick(s.pattern, factor, s.tickHeight);
    const double degrees = sweep.start + swept;
    const TickEnd tick = {degrees, Turn({1, 0}, Radians(degrees)),
                          double(radius) + (mirrored ? -size.length : size.length), mirrored};
    DrawTaperedLine(s.lineColor, FromCenter(s, radius * tick.outward),
                    FromCenter(s, tick.radius * tick.outward), size.width,
                    s.sharpen ? size.width / 4 : size.width);
    if (text[0]) DrawNumeral(pen, s, tick, text);
  }
}

}  // namespace

void DrawRingScale(const ScaleTarget& target, const RingScaleSettings& settings) {
  if (settings.divisionValue == 0 || settings.arcLength == 0) return;
  SetScaleTarget(target);
  gLineWidth = settings.lineWidth;
  gTickPeriodMode = settings.subdivision;
  gDigitStyle = settings.scheme;
  if (settings.radiusFraction <= 0) return;
  if (gColorPrefilled) PrefillColor(settings.lineColor);

  const Sweep sweep = MeasureSweep(settings);
  const float radius = float(target.width) * settings.radiusFraction;
  ForEachSide(settings.mirror, [&](bool mirrored) {
    DrawUnderlines(settings, sweep, radius, mirrored);
    if (settings.degreesPerDivision > 0) DrawTicks(target, settings, sweep, radius, mirrored);
  });
}

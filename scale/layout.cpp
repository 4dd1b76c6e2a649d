/*
 * Supplies what the scale layouts need around their ticks: the prefilled colour, the underlines,
 * the value to count from, and the font and placing of numerals. A layout makes a NumeralPen for
 * each side, tests a whole numeral with CanReachTarget, then steps through its characters with
 * DrawCharacter and Advance. Sizes and anchors are in target pixels, while in high quality the
 * font itself is kGlyphSupersample times larger.
 */
#include "scale/layout.h"

#include "platform/numbers.h"
#include "scale/glyph.h"
#include "scale/glyph_composite.h"

namespace {

constexpr int kBaselineOffset = 14;

struct UnderlineRow {
  size_t count;
  Underline lines[6];
};

// From kUnderlineStyleType1 on.
constexpr UnderlineRow kUnderlines[] = {
    {1, {{0, 1.2f}}},
    {2, {{0, 1}, {5, 1}}},
    {2, {{0, 2}, {2, 0.8f}}},
    {3, {{0, 1}, {4.5f, 1}, {2.25f, 1.5f}}},
    {6, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    {5, {{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    {6, {{0, 1.4f}, {1, 1.2f}, {2, 1}, {3, 0.8f}, {4, 0.6f}, {5, 0.4f}}},
};

int FontPixelsPerPixel() { return gScaleHighQuality ? kGlyphSupersample : 1; }

}  // namespace

// Works on the target in the globals, so SetScaleTarget has to run first.
void PrefillColor(UnitColor color) {
  WithPen(color, [](auto pen) {
    for (int y = 0; y < pen.height; ++y) {
      auto* pixel = pen.buffer + y * pen.stride;
      for (int x = 0; x < pen.width; ++x, pixel += kChannelsPerPixel) {
        pixel[1] = pen.red;
        pixel[2] = pen.green;
        pixel[3] = pen.blue;
      }
    }
  });
}

std::span<const Underline> UnderlinesOf(UnderlineStyle style) {
  if (style < kUnderlineStyleType1 || style > kUnderlineStyleType7) return {};
  const UnderlineRow& row = kUnderlines[style - kUnderlineStyleType1];
  return {row.lines, row.count};
}

NearestMultiple FindNearestMultiple(float startValue, float divisionValue) {
  // A start of 7 in divisions of 2 gives 6, a delta of -1 and -0.5 divisions; -7 gives -6, 1 and
  // 0.5. The division value must not be 0, which both layouts rule out beforehand.
  const float value = std::trunc(startValue / divisionValue) * divisionValue;
  const float delta = value - startValue;
  return {value, delta, delta / divisionValue};
}

NumeralPen MakeNumeralPen(bool drawDigits, float size, ByteColor color, const ScaleTarget& target) {
  NumeralPen pen = {nullptr, size, color, target};
  const int height = Truncate(size * float(FontPixelsPerPixel()));
  // To Windows a height of 0 means the default size.
  if (!drawDigits || height <= 0) return pen;
  if (gScaleHighQuality) BuildNibbleCountTable();
  pen.font = CreateNumeralFont(height);
  return pen;
}

float LongestAdvance(const NumeralPen& pen, std::string_view text) {
  // No digit, sign or roman numeral is wider than its cell is high, but for rounding at the smallest sizes.
  return float(text.size()) * (pen.size + 2);
}

bool CanReachTarget(const NumeralPen& pen, Point anchor, float spread) {
  // However it is turned, a character stays within two cell heights of the start of its baseline.
  const float reach = spread + 2 * pen.size + kBaselineOffset + 2;
  // At size 10 and spread 0 the reach is 36 pixels. An anchor that is not a number fails these
  // comparisons and is not drawn.
  return anchor.x > -reach && anchor.x < float(pen.target.width) + reach &&  //
         anchor.y > -reach && anchor.y < float(pen.target.height) + reach;
}

// The integer division drops any part of a target pixel, character by character.
int Advance(const NumeralPen& pen, char character) {
  return MeasureCharAdvance(character, pen.font.get()) / FontPixelsPerPixel();
}

void DrawCharacter(const NumeralPen& pen, char character, Point anchor, float angle) {
  if (!CanReachTarget(pen, anchor, 0)) return;
  DrawGlyph(pen.font.get(), character, pen.color, pen.target, kBaselineOffset, anchor, angle);
}

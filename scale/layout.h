// What the straight and the ring layout have in common.
#pragma once

#include <span>
#include <string_view>

#include "platform/color.h"
#include "platform/handles.h"
#include "scale/plot.h"

// Gives every pixel of the renderer's target the colour and leaves alpha alone.
void PrefillColor(UnitColor color);

// Calls `pass(mirrored)` once, or for a double scale twice, the mirrored side first.
template <class Pass>
void ForEachSide(MirrorMode mirror, Pass&& pass) {
  pass(mirror == kMirrorModeMirror || mirror == kMirrorModeDouble);
  if (mirror == kMirrorModeDouble) pass(false);
}

struct Underline {
  float offset;  // In tenths of the tick height.
  float widthFactor;
};

std::span<const Underline> UnderlinesOf(UnderlineStyle style);

// The multiple of the division value that is nearest to the start value on the side of zero.
struct NearestMultiple {
  float value;
  float delta;      // From the start value.
  float divisions;  // The same, counted in divisions.
};

NearestMultiple FindNearestMultiple(float startValue, float divisionValue);

// The font, colour and target of one side's numerals.
struct NumeralPen {
  OwnedFont font;  // Null when no numerals are to be drawn.
  float size;
  ByteColor color;
  ScaleTarget target;
};

NumeralPen MakeNumeralPen(bool drawDigits, float size, ByteColor color, const ScaleTarget& target);

// An upper bound, in pixels, on the sum of the text's advances, which costs no call to Windows.
float LongestAdvance(const NumeralPen& pen, std::string_view text);

// Whether a character anchored within `spread` pixels of `anchor` could touch the target.
bool CanReachTarget(const NumeralPen& pen, Point anchor, float spread);

// In target pixels.
int Advance(const NumeralPen& pen, char character);

void DrawCharacter(const NumeralPen& pen, char character, Point anchor, float angle);

// How long and how wide each tick is, and what is written at it.
#pragma once

#include "scale/styles.h"

using NumeralText = char[64];

// The length of the tick at `value`, a multiple of `divisionValue`, as a factor of the scale's tick height.
// With `drawDigits`, `text` gets the numeral of a major tick and is emptied for any other.
// Reads gTickPeriodMode and gDigitStyle.
float ClassifyTick(TickPattern pattern, float value, float divisionValue, NumeralText& text, bool drawDigits);

struct TickSize {
  float length, width;
};

// In pixels, from ClassifyTick's factor and gLineWidth. A dot's length ignores `tickHeight` and its sign.
TickSize SizeTick(TickPattern pattern, float factor, float tickHeight);

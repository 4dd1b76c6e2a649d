// What the scale renderer keeps between its calls. Every plug-in has its own copy.
#pragma once

#include "scale/styles.h"

// Pixels in alpha, red, green, blue order with straight alpha, at the depth of gScaleDeepPixels.
struct ScaleTarget {
  void* buffer;
  int width;
  int height;
  int stride;  // In channels, not bytes.
};

// Set by a render before it draws.
extern bool gScaleHighQuality;
extern bool gScaleDeepPixels;
extern int gScaleFullValue;
extern bool gScaleReversed;     // The straight scale runs from its end towards its start.
extern bool gDigitsFlipped;     // The straight scale's numerals stand on their heads.
extern bool gColorPrefilled;    // The whole target takes the line colour first, and lines write alpha only.
extern bool gGlyphSolidColor;   // Numerals don't mix their colour with what lies under them.
extern bool gProtractorDigits;  // Numerals along the circle keep clear of a half ring's cut.

// Set by DrawStraightScale and DrawRingScale.
extern void* gScaleBuffer;
extern int gScaleWidth;
extern int gScaleHeight;
extern int gScaleStride;
extern float gLineWidth;
extern Subdivision gTickPeriodMode;
extern RingScheme gDigitStyle;

void SetScaleFormat(bool highQuality, bool deep);
void SetScaleTarget(const ScaleTarget& target);

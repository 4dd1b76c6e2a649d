/*
 * Holds the target, format and modes that the drawing code reads instead of taking them as
 * parameters. These are plain globals without a lock, so only one render may use them at a time.
 */
#include "scale/state.h"

#include "platform/color.h"

bool gScaleHighQuality = true;
bool gScaleDeepPixels = false;
// Has to match gScaleDeepPixels; SetScaleFormat changes the two together.
int gScaleFullValue = kFullValue<uint8_t>;
bool gScaleReversed = false;
bool gDigitsFlipped = false;
bool gColorPrefilled = false;
bool gGlyphSolidColor = false;
bool gProtractorDigits = false;

void* gScaleBuffer = nullptr;
int gScaleWidth = 0;
int gScaleHeight = 0;
int gScaleStride = 0;
float gLineWidth = 1.5f;
Subdivision gTickPeriodMode = kSubdivisionX10;
RingScheme gDigitStyle = kRingSchemeCustom;

void SetScaleFormat(bool highQuality, bool deep) {
  gScaleHighQuality = highQuality;
  gScaleDeepPixels = deep;
  gScaleFullValue = deep ? kFullValue<uint16_t> : kFullValue<uint8_t>;
}

void SetScaleTarget(const ScaleTarget& target) {
  gScaleBuffer = target.buffer;
  gScaleWidth = target.width;
  gScaleHeight = target.height;
  gScaleStride = target.stride;
}

#pragma once

#include "platform/color.h"
#include "scale/state.h"

// Angles are degrees, clockwise on the screen from +x. Lengths are target pixels unless said otherwise.
struct RingScaleSettings {
  RingScheme scheme = kRingSchemeCustom;  // Only the style of the numerals.
  TickPattern pattern = 1;
  Subdivision subdivision = kSubdivisionX10;
  MirrorMode mirror = kMirrorModeNone;  // Unmirrored ticks point outwards.
  bool drawDigits = false;
  float startValue = 0;
  float degreesPerDivision = 0;
  float divisionValue = 0;
  float centerX = 0;
  float centerY = 0;
  float radiusFraction = 0;  // Of the target's width.
  float angleOffset = 0;
  float arcLength = 0;          // A negative arc ends at angleOffset; values always grow clockwise.
  float digitRadiusOffset = 0;  // Percent of the target's width, outwards.
  float tickHeight = 0;
  float lineWidth = 0;
  bool sharpen = false;  // Ticks narrow to a quarter of their width.
  UnitColor lineColor = {};
  ByteColor digitColor = {};
  float digitSize = 0;
  DigitOrientation digitOrientation = kDigitOrientationTypeOne;
  UnderlineStyle underline = kUnderlineStyleNone;
};

// Draws a dial in the quality, depth and modes of scale/state.h.
void DrawRingScale(const ScaleTarget& target, const RingScaleSettings& settings);

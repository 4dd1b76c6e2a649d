#pragma once

#include "platform/color.h"
#include "scale/state.h"

// Lengths are target pixels unless said otherwise.
struct StraightScaleSettings {
  TickPattern pattern = 1;
  bool vertical = false;
  MirrorMode mirror = kMirrorModeNone;  // Unmirrored ticks point towards +y, or towards +x when vertical.
  bool drawDigits = false;
  float startValue = 0;
  float pixelsPerDivision = 0;
  float divisionValue = 0;
  float baseline = 0;  // Where the scale lies across its axis.
  float tickHeight = 0;
  float offsetStart = 0;  // Percent of the target's width, also when vertical.
  float offsetEnd = 0;    // Percent of the axis.
  float lineWidth = 0;
  UnitColor lineColor = {};
  ByteColor digitColor = {};
  float digitSize = 0;
  bool digitRotation = false;  // Numerals run along the axis instead of along their ticks.
  UnderlineStyle underline = kUnderlineStyleNone;
};

// Draws a ruler in the quality, depth and modes of scale/state.h.
void DrawStraightScale(const ScaleTarget& target, const StraightScaleSettings& settings);

// The choices that a scale offers. Their values are those of the effects' popups, and projects store them.
#pragma once

#include <cstdint>

// Patterns 1 to 9 go by number; scale/ticks.cpp has their table.
using TickPattern = uint8_t;

enum MirrorMode : uint8_t { kMirrorModeNone = 1, kMirrorModeMirror, kMirrorModeDouble };

enum UnderlineStyle : uint8_t {
  kUnderlineStyleNone = 1,
  kUnderlineStyleType1,
  kUnderlineStyleType2,
  kUnderlineStyleType3,
  kUnderlineStyleType4,
  kUnderlineStyleType5,
  kUnderlineStyleType6,
  kUnderlineStyleType7,
};

enum Subdivision : uint8_t {
  kSubdivisionX12 = 1,
  kSubdivisionX10,
  kSubdivisionX5,
  kSubdivisionX2,
  kSubdivisionX1
};

enum RingScheme : uint8_t {
  kRingSchemeCustom = 1,
  kRingSchemeWatch,
  kRingSchemeWatch1,
  kRingSchemeWatchRoman
};

// Type One runs along the radius and Type Two along the circle; Constant stands upright.
enum DigitOrientation : uint8_t {
  kDigitOrientationTypeOne,
  kDigitOrientationTypeTwo,
  kDigitOrientationTypeOneFlip,
  kDigitOrientationTypeTwoFlip,
  kDigitOrientationConstant,
};

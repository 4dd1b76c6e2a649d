/*
 * Makes the scale settings and texture sizes that put a ruler on a 3D body. StyledScale fills in
 * what straight and round scales share, then MakeEdgeScale and MakeRimScale add the geometry of
 * their kind, and MakeBandTexture wraps a straight scale in a texture sized for a bevelled band.
 * Straight spacing is multiplied by gResolutionFactor, so that must be set first.
 */
#include "effects3d/scales.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

// Just inside the texture, so that the underline isn't cut.
constexpr float kScaleRadiusFraction = 0.49f;

// What both kinds of scale take from the style.
template <class Settings>
Settings StyledScale(const RulerStyle& style, float room) {
  // A heightScale of 0.5 with a room of 200 gives a tickHeight of 50.
  return {.pattern = style.pattern,
          .mirror = kMirrorModeMirror,
          .drawDigits = style.drawDigits,
          .tickHeight = style.heightScale * room / 2,
          .lineWidth = style.lineWidth,
          .lineColor = style.lineColor,
          .digitColor = style.digitColor,
          .digitSize = style.digitSize,
          .underline = style.underline};
}

}  // namespace

StraightScaleSettings MakeEdgeScale(const RulerStyle& style, const EdgeScale& scale, float baseline,
                                    float room) {
  auto settings = StyledScale<StraightScaleSettings>(style, room);
  settings.startValue = scale.startValue;
  settings.pixelsPerDivision = scale.spacing * gResolutionFactor;
  settings.divisionValue = scale.divisionValue;
  settings.baseline = baseline;
  settings.offsetStart = scale.offsetLeft;
  settings.offsetEnd = scale.offsetRight;
  settings.digitRotation = style.digitRotation;
  return settings;
}

ScaleTexture MakeBandTexture(const RulerStyle& style, const EdgeScale& scale, const BevelledBand& band) {
  // Unrolls the bevel, since the texture has to cover its sloping length and not its flat run.
  // With width 100, bevel 40 and thickness 40, run is 40, drop is 30 and slope is 50, so height is
  // 100 - 40 + 50 = 110.
  const float run = band.bevel * band.width / 100;
  const float drop = 0.75f * band.thickness;
  const float slope = std::sqrt(run * run + drop * drop);
  const float height = band.width - run + slope;
  // The offset is a percentage of the slope: in the same example, 10 moves the baseline from 110
  // to 115, and 0 leaves it at the texture's edge.
  const float baseline = band.offsetHeight / 100 * slope + height;
  return {Truncate(band.length), Truncate(height), MakeEdgeScale(style, scale, baseline, slope)};
}

RingScaleSettings MakeRimScale(const RulerStyle& style, int textureWidth, float room, float radiusOffset) {
  const int middle = textureWidth / 2;
  auto settings = StyledScale<RingScaleSettings>(style, room);
  settings.centerX = float(middle);
  settings.radiusFraction = kScaleRadiusFraction;
  settings.digitRadiusOffset = radiusOffset;
  settings.digitOrientation = style.digitRotation ? kDigitOrientationTypeTwo : kDigitOrientationTypeOne;
  return settings;
}

/*
 * Turns the parameter array of a 3D effect into the records that the renderer and the scale makers
 * take. Each effect places the shared runs of rows at its own indices, so SharedIndices gives the
 * start of a run and the enumerations here give the offsets within it. Percentages become
 * fractions and degrees become radians on the way. Some sizes also take in gResolutionFactor,
 * which is why the globals must be set before a read.
 */
#include "effects3d/groups.h"

#include "platform/numbers.h"

namespace {

// Offsets from the first row of each run.
enum { MARKAL_HEAD_PARAMS(k) };
// Starts again from 0, so kScale is 1 and rows[kScale] is the row after "Position", wherever the
// effect has put the run.
enum { MARKAL_PLACEMENT_PARAMS(k) };
enum { MARKAL_LINE_PARAMS(k) };
enum { MARKAL_DIGITS_PARAMS(k) };
enum { MARKAL_SURFACE_PARAMS(k) };

float ShortRadians(float degrees) { return float(degrees * kPiShort / 180); }

Placement ReadPlacement(PF_ParamDef* rows[]) {
  return {.x = PointX(rows[kPosition]),
          .y = PointY(rows[kPosition]),
          .scale = SliderValue(rows[kScale]) / 100,
          .rotationX = ShortRadians(AngleValue(rows[kRotationX])),
          .rotationY = ShortRadians(AngleValue(rows[kRotationY])),
          .rotationZ = ShortRadians(AngleValue(rows[kRotationZ]))};
}

// Takes the same rows as ReadPlacement, since the oscillation sliders close the placement run. The
// amplitude is set in degrees: 45 becomes about 0.785.
OscillationParams ReadOscillation(PF_ParamDef* rows[]) {
  return {.frameIndex = gFrameIndex,
          .amplitude = float(Radians(SliderValue(rows[kNormalOscillation]))),
          .frequency = SliderValue(rows[kOscillationFrequency]) / 100};
}

// Transparancy is negated: 40 gives -0.4. Shininess and Shinstrength are divided by 10 rather than
// 100, so 15 gives 1.5.
MaterialSettings ReadMaterial(PF_ParamDef* rows[]) {
  return {.ambient = ToUnit(ColorValue(rows[kAmbient])),
          .diffuse = ToUnit(ColorValue(rows[kDiffuse])),
          .specular = ToUnit(ColorValue(rows[kSpeculare])),
          .shininess = SliderValue(rows[kShininess]) / 10,
          .shineStrength = SliderValue(rows[kShinstrength]) / 10,
          .selfIllumination = SliderValue(rows[kSelfIllumination]) / 100,
          .transparency = -SliderValue(rows[kTransparancy]) / 100};
}

// Optical Coefficient and Refraction grow with gResolutionFactor, while Aberration doesn't.
// Refraction -50 gives -5 times the factor.
GlassProp ReadGlass(PF_ParamDef* rows[]) {
  return {.enabled = IsChecked(rows[kGlass]),
          .opticalCoefficient = SliderValue(rows[kOpticalCoefficient]) / 10 * gResolutionFactor,
          .refraction = SliderValue(rows[kRefraction]) / 10 * gResolutionFactor,
          .aberration = SliderValue(rows[kAberration])};
}

LightSettings ReadLight(PF_ParamDef* rows[]) {
  return {.color = ToUnit(ColorValue(rows[kLightColor])),
          .multiplier = SliderValue(rows[kMultiply]) / 100,
          .azimuth = ShortRadians(AngleValue(rows[kRotateUV])),
          .elevation = ShortRadians(SliderValue(rows[kRotateWV])),
          .backup = IsChecked(rows[kBackupLight])};
}

}  // namespace

// reflectionParam holds the index of the layer row, not its value, unlike the fields around it.
// Line Relief is divided by 10000, so 100 gives 0.01.
SceneSettings ReadScene(PF_ParamDef* params[], const SharedIndices& indices) {
  PF_ParamDef** const surface = params + indices.surface;
  return {.input = params[kInput]->u.ld,
          .mode = RenderingMode(params[kRenderingMode]->u.pd.value),
          .placement = ReadPlacement(params + indices.placement),
          .oscillation = ReadOscillation(params + indices.placement),
          .material = ReadMaterial(surface),
          .glass = ReadGlass(surface),
          .light = ReadLight(surface),
          .reliefStrength = SliderValue(params[indices.line + kLineRelief]) / 10000,
          .reflectionParam = indices.surface + kTextureReflection,
          .reflectionStrength = SliderValue(surface[kReflectionPercent]) / 100,
          .cutAlpha = IsChecked(surface[kCutAlpha])};
}

RulerStyle ReadRulerStyle(PF_ParamDef* params[], const SharedIndices& indices) {
  PF_ParamDef** const line = params + indices.line;
  PF_ParamDef** const digits = params + indices.digits;
  return {.pattern = PopupValue<TickPattern>(params[indices.rulerType]),
          .underline = PopupValue<UnderlineStyle>(params[indices.underline]),
          .heightScale = SliderValue(params[indices.heightScale]) / 100,
          .lineWidth = SliderValue(line[kLineWidth]) * gResolutionFactor,
          .lineColor = ToUnit(ColorValue(line[kLineColor])),
          .drawDigits = IsChecked(digits[kDrawDigits]),
          .digitSize = SliderValue(digits[kDigitsSize]) * gResolutionFactor,
          .digitColor = ColorValue(digits[kDigitsColor]),
          .digitRotation = IsChecked(digits[kDigitsRotation])};
}

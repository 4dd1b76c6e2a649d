// "Markal 3D Ring": a dial on a ring with a bevelled rim.

#include "effects2d/schemes.h"
#include "effects3d/scales.h"
#include "frame/entry.h"
#include "platform/numbers.h"
#include "render3d/ring_mesh.h"

namespace {

// Must match kRows in order, with the input layer first. kRing3DParamTickScale is the "Scale" row
// of DivisionRows; it needs another name because the placement run already brings in
// kRing3DParamScale.
enum Ring3DParam {
  MARKAL_HEAD_PARAMS(kRing3DParam),
  kRing3DParamRuler3DType,
  kRing3DParamRadius1,
  kRing3DParamRadius2,
  kRing3DParamThickness,
  kRing3DParamBevel,
  MARKAL_PLACEMENT_PARAMS(kRing3DParam),
  kRing3DParamRuler,
  kRing3DParamScheme,
  kRing3DParamRulerType,
  kRing3DParamSubdivideBy,
  kRing3DParamUnderline,
  kRing3DParamStartValue,
  kRing3DParamTickScale,
  kRing3DParamDivisionValue,
  kRing3DParamHeightScale,
  kRing3DParamRadiusOffset,
  MARKAL_LINE_PARAMS(kRing3DParam),
  kRing3DParamSharpen,
  kRing3DParamAngleOffset,
  MARKAL_DIGITS_PARAMS(kRing3DParam),
  MARKAL_SURFACE_PARAMS(kRing3DParam),
  kRing3DParamCount,
};

// clang-format off
constexpr auto kRows = Rows(
    kHeadRows,
    Popup("Ruler 3D Type", "Simple|Smooth", kRing3DTypeSimple),
    SizeRow("Radius1", 70),
    kInnerRadiusRow,
    kThicknessRow,
    BevelRow("Bevel", 45),
    PlacementRows(100, 0),
    Group("Ruler"),
    Popup("Scheme", "Custom|Watch|Watch #1|Watch Rome", kRingSchemeCustom),
    PatternRow("Ruler Type"),
    kSubdivisionRow,
    UnderlineRow(kUnderlineStyleType1),
    DivisionRows(4.5, 4.5),
    HeightScaleRow(50),
    kRadiusOffsetRow,
    kLineRows,
    kSharpenRow,
    Angle("Angle Offset", 0),
    DigitsRows(true),
    kSurfaceRows);
// clang-format on
static_assert(std::size(kRows) + 1 == kRing3DParamCount);

constexpr SharedIndices kShared = {
    .placement = kRing3DParamPosition,
    .rulerType = kRing3DParamRulerType,
    .underline = kRing3DParamUnderline,
    .heightScale = kRing3DParamHeightScale,
    .line = kRing3DParamLineWidth,
    .digits = kRing3DParamDigits,
    .surface = kRing3DParamMaterial,
};

// The rows behind the five settings that ApplySchemePreset overwrites. Digits Rotation is a
// checkbox here and a popup in the 2D ring, but a watch scheme replaces the orientation in both.
constexpr int kRing3DSchemeControls[] = {kRing3DParamDigitsRotation, kRing3DParamTickScale,
                                         kRing3DParamStartValue, kRing3DParamSubdivideBy,
                                         kRing3DParamDivisionValue};

PF_Err SetupRing3DParams(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef*[], PF_LayerDef*) {
  return DeclareParams(in_data, out_data, kRows);
}

ScaleTexture MakeDialTexture(PF_ParamDef* params[], float outerRadius, float innerRadius) {
  // The texture is a square around the whole ring: an outer radius of 672 gives a side of 1344.
  // With an inner radius of 336, the ring's face leaves a room of 336 from which the tick height
  // is taken.
  const int side = Truncate(2 * outerRadius);
  RingScaleSettings dial = MakeRimScale(ReadRulerStyle(params, kShared), side, outerRadius - innerRadius,
                                        SliderValue(params[kRing3DParamRadiusOffset]));
  dial.scheme = PopupValue<RingScheme>(params[kRing3DParamScheme]);
  dial.subdivision = PopupValue<Subdivision>(params[kRing3DParamSubdivideBy]);
  dial.startValue = SliderValue(params[kRing3DParamStartValue]);
  dial.degreesPerDivision = SliderValue(params[kRing3DParamTickScale]);
  dial.divisionValue = SliderValue(params[kRing3DParamDivisionValue]);
  // MakeRimScale sets only centerX. The texture is square, so the same value centres the dial
  // vertically.
  dial.centerY = dial.centerX;
  dial.angleOffset = AngleValue(params[kRing3DParamAngleOffset]);
  // A full turn is fixed here, as this effect has no arc length parameter.
  dial.arcLength = 360;
  dial.sharpen = IsChecked(params[kRing3DParamSharpen]);
  // Stands after the reads above, which would otherwise put the user's values back over the
  // preset. The shift is added to the user's angle, so 30 becomes -60. For the custom scheme the
  // pointer is null and nothing changes.
  if (const SchemePreset* preset = ApplySchemePreset(dial)) dial.angleOffset += preset->angleOffsetShift;
  return {side, side, dial};
}

// The dial texture and the mesh are made from the same two radii, so the scale fits the surface it
// is meant for. BeginRender has to run first, since the readers use the globals gFrameIndex and
// gResolutionFactor.
PF_Err RenderRing3D(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef* output) {
  BeginRender(in_data, *output);
  const SceneSettings scene = ReadScene(params, kShared);
  const auto type = PopupValue<Ring3DType>(params[kRing3DParamRuler3DType]);
  // Radius1 100 stands for half the output's width: at 1920 wide, 70 gives 672, and Radius2 50
  // then gives 336.
  const float outerRadius = float(output->width) / 200 * SliderValue(params[kRing3DParamRadius1]);
  const float innerRadius = outerRadius / 100 * SliderValue(params[kRing3DParamRadius2]);
  const float thickness = PercentOfWidth(*output) * SliderValue(params[kRing3DParamThickness]);
  const float bevel = SliderValue(params[kRing3DParamBevel]);

  Body body = {.textures = {MakeDialTexture(params, outerRadius, innerRadius)}, .isRound = true};
  // Returns before RenderBody, so a mesh that couldn't be built isn't drawn.
  if (!BuildRingMesh(type, outerRadius, innerRadius, thickness, bevel, body.mesh, scene.oscillation)) {
    return PF_Err_OUT_OF_MEMORY;
  }
  return RenderBody(in_data, *output, scene, body);
}

PF_Err UpdateRing3DSchemeControls(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef*,
                                  int changedIndex) {
  return UpdateSchemeControls(in_data, params, changedIndex, kRing3DParamScheme, kRing3DSchemeControls);
}

// Passes the scheme's index as the changed one, since UpdateSchemeControls does nothing for
// another index.
PF_Err UpdateRing3DParamsUI(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
                            PF_LayerDef* output) {
  return UpdateRing3DSchemeControls(in_data, out_data, params, output, kRing3DParamScheme);
}

}  // namespace

const EffectHandlers kEffectHandlers = {SetupRing3DParams, RenderRing3D, UpdateRing3DSchemeControls,
                                        UpdateRing3DParamsUI};

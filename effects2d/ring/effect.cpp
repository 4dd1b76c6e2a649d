// "Markal Ring": a dial on transparent black.

#include "effects2d/canvas.h"
#include "effects2d/scale_rows.h"
#include "effects2d/schemes.h"
#include "frame/entry.h"

namespace {

// Indices into the params array, so the order must follow kRows entry for entry. Index 0 is the
// input layer, which has no row, hence the + 1 in the static_assert. That check compares only the
// counts: two swapped rows would still compile, and the render would read the wrong control.
enum Ring2DParam {
  kRing2DParamInput,
  kRing2DParamInformation,
  kRing2DParamScheme,
  kRing2DParamType,
  kRing2DParamSubdivideBy,
  kRing2DParamUnderline,
  kRing2DParamMirrorType,
  kRing2DParamPosition,
  kRing2DParamRadius,
  kRing2DParamHeight,
  kRing2DParamAngleOffset,
  kRing2DParamArcLength,
  kRing2DParamStartValue,
  kRing2DParamScale,
  kRing2DParamDivisionValue,
  kRing2DParamLineWidth,
  kRing2DParamSharpen,
  kRing2DParamLineColor,
  kRing2DParamDigits,
  kRing2DParamDrawDigits,
  kRing2DParamDigitsSize,
  kRing2DParamDigitsColor,
  kRing2DParamDigitsRotation,
  kRing2DParamRadiusScale,
  kRing2DParamDigitsEnd,
  kRing2DParamCount,
};

// clang-format off
constexpr auto kRows = Rows(
    Banner(),
    Popup("Scheme", "Custom|Watch|Watch #1|Watch Roman", kRingSchemeCustom),
    PatternRow("Type"),
    kSubdivisionRow,
    UnderlineRow(kUnderlineStyleNone),
    kMirrorRow,
    CenteredPoint("Position"),
    Slider("Radius", Valid{0, 30000}, Shown{10, 200}, 75),
    Slider("Height", Valid{-30000, 30000}, Shown{1, 200}, 15),
    Angle("Angle Offset", 0),
    Slider("Arc Length", Valid{-360, 360}, Shown{-360, 360}, 360),
    DivisionRows(4.5, 4.5),
    kLineWidthRow,
    kSharpenRow,
    kLineColorRow,
    kDigitsRows,
    Popup("Digits Rotation", "Type One|Type Two|Type One Flip|Type Two Flip|Constant", 1),
    Slider("Radius Scale", Valid{-10000, 10000}, Shown{-100, 100}, 0),
    GroupEnd());
// clang-format on
static_assert(std::size(kRows) + 1 == kRing2DParamCount);

// Rows that a watch scheme takes over, one for each field that ApplySchemePreset overwrites. A
// field added to that function needs its row here too, or the user could edit a control that has
// no effect.
constexpr int kRing2DSchemeControls[] = {kRing2DParamDigitsRotation, kRing2DParamScale,
                                         kRing2DParamStartValue, kRing2DParamSubdivideBy,
                                         kRing2DParamDivisionValue};

PF_Err SetupRing2DParams(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef*[], PF_LayerDef*) {
  return DeclareParams(in_data, out_data, kRows);
}

PF_Err RenderRing2D(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef* output) {
  // Line width and digit size follow this factor, while tick height follows the output's width and
  // the radius is passed on as a fraction.
  const float factor = ResolutionFactor(in_data, *output);
  // Radius 75 becomes 0.375. Popup entries count from 1, but DigitOrientation is built from a
  // count that starts at 0, so the first entry, 1, becomes 0.
  RingScaleSettings settings = {
      .scheme = PopupValue<RingScheme>(params[kRing2DParamScheme]),
      .pattern = PopupValue<TickPattern>(params[kRing2DParamType]),
      .subdivision = PopupValue<Subdivision>(params[kRing2DParamSubdivideBy]),
      .mirror = PopupValue<MirrorMode>(params[kRing2DParamMirrorType]),
      .drawDigits = IsChecked(params[kRing2DParamDrawDigits]),
      .startValue = SliderValue(params[kRing2DParamStartValue]),
      .degreesPerDivision = SliderValue(params[kRing2DParamScale]),
      .divisionValue = SliderValue(params[kRing2DParamDivisionValue]),
      .centerX = PointX(params[kRing2DParamPosition]),
      .centerY = PointY(params[kRing2DParamPosition]),
      .radiusFraction = SliderValue(params[kRing2DParamRadius]) / 200,
      .angleOffset = AngleValue(params[kRing2DParamAngleOffset]),
      .arcLength = SliderValue(params[kRing2DParamArcLength]),
      .digitRadiusOffset = SliderValue(params[kRing2DParamRadiusScale]),
      .tickHeight = SliderValue(params[kRing2DParamHeight]) * PercentOfWidth(*output),
      .lineWidth = SliderValue(params[kRing2DParamLineWidth]) * factor,
      .sharpen = IsChecked(params[kRing2DParamSharpen]),
      .lineColor = ToUnit(ColorValue(params[kRing2DParamLineColor])),
      .digitColor = ColorValue(params[kRing2DParamDigitsColor]),
      .digitSize = SliderValue(params[kRing2DParamDigitsSize]) * factor,
      .digitOrientation = DigitOrientation(PopupValue<uint8_t>(params[kRing2DParamDigitsRotation]) - 1),
      .underline = PopupValue<UnderlineStyle>(params[kRing2DParamUnderline]),
  };
  // Has to follow the filling of settings, since for a watch scheme it overwrites five of the
  // fields just read. The returned preset is dropped, so the user's Angle Offset stays as it is.
  ApplySchemePreset(settings);
  // PrepareCanvas is an argument here, so the layer is cleared and the scale format set before the
  // drawing starts.
  DrawRingScale(PrepareCanvas(in_data, *output), settings);
  return PF_Err_NONE;
}

PF_Err UpdateRing2DSchemeControls(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef*,
                                  int changedIndex) {
  return UpdateSchemeControls(in_data, params, changedIndex, kRing2DParamScheme, kRing2DSchemeControls);
}

// No changed index comes in here, so the scheme's own is passed. It gets past the early return in
// UpdateSchemeControls and brings the greyed state in line with the current scheme.
PF_Err UpdateRing2DParamsUI(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
                            PF_LayerDef* output) {
  return UpdateRing2DSchemeControls(in_data, out_data, params, output, kRing2DParamScheme);
}

}  // namespace

const EffectHandlers kEffectHandlers = {SetupRing2DParams, RenderRing2D, UpdateRing2DSchemeControls,
                                        UpdateRing2DParamsUI};

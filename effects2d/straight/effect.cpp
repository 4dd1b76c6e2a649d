// "Markal": a straight scale on transparent black.

#include "effects2d/canvas.h"
#include "effects2d/scale_rows.h"
#include "frame/entry.h"
#include "scale/straight_scale.h"

namespace {

// Mirrors kRows entry for entry after the input layer at index 0. DivisionRows fills the three
// indices from kStraight2DParamStartValue, and kDigitsRows the four from kStraight2DParamDigits,
// so nothing may be put inside those runs.
enum Straight2DParam {
  kStraight2DParamInput,
  kStraight2DParamInformation,
  kStraight2DParamType,
  kStraight2DParamUnderline,
  kStraight2DParamMirrorType,
  kStraight2DParamOrientation,
  kStraight2DParamStartValue,
  kStraight2DParamScale,
  kStraight2DParamDivisionValue,
  kStraight2DParamShiftHeight,
  kStraight2DParamHeight,
  kStraight2DParamOffsetStart,
  kStraight2DParamOffsetEnd,
  kStraight2DParamLineWidth,
  kStraight2DParamLineColor,
  kStraight2DParamDigits,
  kStraight2DParamDrawDigits,
  kStraight2DParamDigitsSize,
  kStraight2DParamDigitsColor,
  kStraight2DParamDigitsRotation,
  kStraight2DParamDigitsEnd,
  kStraight2DParamCount,
};

// Starts at 1 because popup values do, so a member can be compared with the raw value. It must
// keep the order of the "Orientation" entries.
enum ScaleOrientation {
  kScaleOrientationHorizontal = 1,
  kScaleOrientationVertical,
  kScaleOrientationHorizontalInv,
  kScaleOrientationVerticalInv,
};

// clang-format off
constexpr auto kRows = Rows(
    Banner(),
    PatternRow("Type"),
    UnderlineRow(kUnderlineStyleNone),
    kMirrorRow,
    Popup("Orientation", "Horizontal|Vertical|Horizontal Inv.|Vertical Inv.", kScaleOrientationHorizontal),
    DivisionRows(5, 1),
    Slider("Shift Height", Valid{-1000, 1000}, Shown{0, 100}, 25),
    Slider("Height", Valid{0, 1000}, Shown{1, 50}, 10),
    OffsetRow("Offset Start", 0),
    OffsetRow("Offset End", 0),
    kLineWidthRow,
    kLineColorRow,
    kDigitsRows,
    Checkbox("Digits Rotation", false),
    GroupEnd());
// clang-format on
static_assert(std::size(kRows) + 1 == kStraight2DParamCount);

PF_Err SetupStraight2DParams(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef*[], PF_LayerDef*) {
  return DeclareParams(in_data, out_data, kRows);
}

// Splits the orientation popup in two: the axis goes into the settings, and the direction into the
// global gScaleReversed. "Vertical Inv.", entry 4, makes both of them true.
PF_Err RenderStraight2D(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef* output) {
  const float factor = ResolutionFactor(in_data, *output);
  // Shift Height and Height go by the output's width, even for a vertical scale.
  const float percent = PercentOfWidth(*output);
  const int orientation = params[kStraight2DParamOrientation]->u.pd.value;
  // Spacing, line width and digit size are multiplied by the resolution factor. The two offsets go
  // through as the sliders give them, with no scaling here.
  const StraightScaleSettings settings = {
      .pattern = PopupValue<TickPattern>(params[kStraight2DParamType]),
      .vertical = orientation == kScaleOrientationVertical || orientation == kScaleOrientationVerticalInv,
      .mirror = PopupValue<MirrorMode>(params[kStraight2DParamMirrorType]),
      .drawDigits = IsChecked(params[kStraight2DParamDrawDigits]),
      .startValue = SliderValue(params[kStraight2DParamStartValue]),
      .pixelsPerDivision = SliderValue(params[kStraight2DParamScale]) * factor,
      .divisionValue = SliderValue(params[kStraight2DParamDivisionValue]),
      .baseline = SliderValue(params[kStraight2DParamShiftHeight]) * percent,
      .tickHeight = SliderValue(params[kStraight2DParamHeight]) * percent,
      .offsetStart = SliderValue(params[kStraight2DParamOffsetStart]),
      .offsetEnd = SliderValue(params[kStraight2DParamOffsetEnd]),
      .lineWidth = SliderValue(params[kStraight2DParamLineWidth]) * factor,
      .lineColor = ToUnit(ColorValue(params[kStraight2DParamLineColor])),
      .digitColor = ColorValue(params[kStraight2DParamDigitsColor]),
      .digitSize = SliderValue(params[kStraight2DParamDigitsSize]) * factor,
      .digitRotation = IsChecked(params[kStraight2DParamDigitsRotation]),
      .underline = PopupValue<UnderlineStyle>(params[kStraight2DParamUnderline]),
  };
  // Global state that outlives the call, so it is assigned on each render, also when false.
  // Otherwise an inverted scale would leave the next one inverted too. It has to be set before
  // DrawStraightScale runs.
  gScaleReversed =
      orientation == kScaleOrientationHorizontalInv || orientation == kScaleOrientationVerticalInv;
  DrawStraightScale(PrepareCanvas(in_data, *output), settings);
  return PF_Err_NONE;
}

}  // namespace

// No parameter here greys out another, so the two update handlers that the ring effects supply are
// left out.
const EffectHandlers kEffectHandlers = {SetupStraight2DParams, RenderStraight2D};

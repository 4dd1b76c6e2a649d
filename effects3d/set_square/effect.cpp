// "Markal 3D Triangle": a set square with a scale along its horizontal leg.

#include "effects3d/scales.h"
#include "frame/entry.h"
#include "render3d/set_square_mesh.h"

namespace {

// An index here is a row's place in kRows plus one, since parameter 0 is the input layer. The
// static_assert below compares only the counts, so two rows swapped in one place alone would still
// compile and the renderer would read the wrong slider.
enum SetSquare3DParam {
  MARKAL_HEAD_PARAMS(kSetSquare3DParam),
  kSetSquare3DParamDovex3DType,
  kSetSquare3DParamLengthHorizontal,
  kSetSquare3DParamLengthVertical,
  kSetSquare3DParamWidth,
  kSetSquare3DParamThickness,
  kSetSquare3DParamBevel,
  MARKAL_PLACEMENT_PARAMS(kSetSquare3DParam),
  kSetSquare3DParamRuler,
  kSetSquare3DParamRulerType,
  kSetSquare3DParamUnderline,
  kSetSquare3DParamStartValue,
  kSetSquare3DParamTickScale,
  kSetSquare3DParamDivisionValue,
  kSetSquare3DParamOffsetHeight,
  kSetSquare3DParamHeightScale,
  kSetSquare3DParamOffsetStart,
  kSetSquare3DParamOffsetEnd,
  MARKAL_LINE_PARAMS(kSetSquare3DParam),
  MARKAL_DIGITS_PARAMS(kSetSquare3DParam),
  MARKAL_SURFACE_PARAMS(kSetSquare3DParam),
  kSetSquare3DParamCount,
};

// clang-format off
constexpr auto kRows = Rows(
    kHeadRows,
    Popup("Dovex3D Type", "Simple|Smooth", kSetSquare3DTypeSimple),
    SizeRow("Length Horizontal", 100),
    SizeRow("Length Vertical", 50),
    Slider("Width", Valid{kSmallestValue, 200}, Shown{1, 100}, 50),
    kThicknessRow,
    BevelRow("Bevel", 45),
    PlacementRows(100, 0),
    Group("Ruler"),
    PatternRow("Ruler Type"),
    UnderlineRow(kUnderlineStyleNone),
    DivisionRows(5, 1),
    kOffsetHeightRow,
    HeightScaleRow(100),
    OffsetRow("Offset Start", 0),
    OffsetRow("Offset End", 0),
    kLineRows,
    DigitsRows(false),
    kSurfaceRows);
// clang-format on
static_assert(std::size(kRows) + 1 == kSetSquare3DParamCount);

// Tells ReadScene and ReadRulerStyle where this effect's shared settings stand, since the same
// settings have other indices in the other effects.
constexpr SharedIndices kShared = {
    .placement = kSetSquare3DParamPosition,
    .rulerType = kSetSquare3DParamRulerType,
    .underline = kSetSquare3DParamUnderline,
    .heightScale = kSetSquare3DParamHeightScale,
    .line = kSetSquare3DParamLineWidth,
    .digits = kSetSquare3DParamDigits,
    .surface = kSetSquare3DParamMaterial,
};

PF_Err SetupSetSquare3DParams(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef*[], PF_LayerDef*) {
  return DeclareParams(in_data, out_data, kRows);
}

// Sliders become pixel sizes first; those sizes then make both the ruler texture and the mesh, and
// RenderBody draws the two together. The scene is read early because the mesh needs its
// oscillation.
PF_Err RenderSetSquare3D(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef* output) {
  BeginRender(in_data, *output);
  const SceneSettings scene = ReadScene(params, kShared);
  const float percent = PercentOfWidth(*output);
  const auto type = PopupValue<SetSquare3DType>(params[kSetSquare3DParamDovex3DType]);
  // The legs and the thickness are percentages of the output's width, but one unit of band width
  // is a fifth of a percent. On an output 1000 pixels wide, a leg of 50 is 500 pixels and a band
  // width of 50 is 100. The bevel stays a percentage of the band.
  const SetSquareSizes sizes = {
      .horizontalLeg = percent * SliderValue(params[kSetSquare3DParamLengthHorizontal]),
      .verticalLeg = percent * SliderValue(params[kSetSquare3DParamLengthVertical]),
      .bandWidth = float(output->width) / 500 * SliderValue(params[kSetSquare3DParamWidth]),
      .thickness = percent * SliderValue(params[kSetSquare3DParamThickness]),
      .bevel = SliderValue(params[kSetSquare3DParamBevel])};
  // The scale runs along the horizontal leg, so that leg is the band's length. Taking the values
  // from `sizes` keeps the texture and the mesh in the same proportions.
  const BevelledBand band = {.length = sizes.horizontalLeg,
                             .width = sizes.bandWidth,
                             .thickness = sizes.thickness,
                             .bevel = sizes.bevel,
                             .offsetHeight = SliderValue(params[kSetSquare3DParamOffsetHeight])};
  // These stay unscaled: the spacing is in pixels at full resolution and the offsets are
  // percentages of the texture, so `percent` must not be applied here.
  const EdgeScale scale = {.startValue = SliderValue(params[kSetSquare3DParamStartValue]),
                           .spacing = SliderValue(params[kSetSquare3DParamTickScale]),
                           .divisionValue = SliderValue(params[kSetSquare3DParamDivisionValue]),
                           .offsetLeft = SliderValue(params[kSetSquare3DParamOffsetStart]),
                           .offsetRight = SliderValue(params[kSetSquare3DParamOffsetEnd])};

  Body body = {.textures = {MakeBandTexture(ReadRulerStyle(params, kShared), scale, band)}};
  if (!BuildSetSquareMesh(type, sizes, body.mesh, scene.oscillation)) return PF_Err_OUT_OF_MEMORY;
  return RenderBody(in_data, *output, scene, body);
}

}  // namespace

// The extern declaration in entry.h gives this const external linkage; without it PluginMain could
// not link to it. The two handlers left out stay null, which PluginMain answers with no error.
const EffectHandlers kEffectHandlers = {SetupSetSquare3DParams, RenderSetSquare3D};

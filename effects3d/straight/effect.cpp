// "Markal 3D": a straight ruler with a bevelled edge.

#include "effects3d/scales.h"
#include "frame/entry.h"
#include "render3d/ruler_mesh.h"

namespace {

// Must run in step with kRows, with parameter 0 left to the input layer. Offset End comes before
// Offset Start in both lists; swapping them in one list would pass the static_assert, which
// compares counts, and exchange the two margins.
enum StraightRuler3DParam {
  MARKAL_HEAD_PARAMS(kStraightRuler3DParam),
  kStraightRuler3DParamDovex3DType,
  kStraightRuler3DParamLength,
  kStraightRuler3DParamWidth,
  kStraightRuler3DParamThickness,
  kStraightRuler3DParamBevel,
  MARKAL_PLACEMENT_PARAMS(kStraightRuler3DParam),
  kStraightRuler3DParamRuler,
  kStraightRuler3DParamRulerType,
  kStraightRuler3DParamUnderline,
  kStraightRuler3DParamStartValue,
  kStraightRuler3DParamTickScale,
  kStraightRuler3DParamDivisionValue,
  kStraightRuler3DParamOffsetHeight,
  kStraightRuler3DParamHeightScale,
  kStraightRuler3DParamOffsetEnd,
  kStraightRuler3DParamOffsetStart,
  MARKAL_LINE_PARAMS(kStraightRuler3DParam),
  MARKAL_DIGITS_PARAMS(kStraightRuler3DParam),
  MARKAL_SURFACE_PARAMS(kStraightRuler3DParam),
  kStraightRuler3DParamCount,
};

// clang-format off
constexpr auto kRows = Rows(
    kHeadRows,
    Popup("Dovex3D Type", "Simple|Smooth|Double|Double Smooth|Double Ruler|Double Ruler Smooth",
          kStraightRuler3DTypeSimple),
    SizeRow("Length", 100),
    SizeRow("Width", 20),
    kThicknessRow,
    BevelRow("Bevel", 40),
    PlacementRows(100, 180),
    Group("Ruler"),
    PatternRow("Ruler Type"),
    UnderlineRow(kUnderlineStyleNone),
    DivisionRows(5, 1),
    kOffsetHeightRow,
    HeightScaleRow(100),
    OffsetRow("Offset End", 3),
    OffsetRow("Offset Start", 3),
    kLineRows,
    DigitsRows(false),
    kSurfaceRows);
// clang-format on
static_assert(std::size(kRows) + 1 == kStraightRuler3DParamCount);

// The entries point at this effect's own indices, so a setting that moves in the enum is followed
// here without a change to the shared readers.
constexpr SharedIndices kShared = {
    .placement = kStraightRuler3DParamPosition,
    .rulerType = kStraightRuler3DParamRulerType,
    .underline = kStraightRuler3DParamUnderline,
    .heightScale = kStraightRuler3DParamHeightScale,
    .line = kStraightRuler3DParamLineWidth,
    .digits = kStraightRuler3DParamDigits,
    .surface = kStraightRuler3DParamMaterial,
};

PF_Err SetupStraightRuler3DParams(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef*[], PF_LayerDef*) {
  return DeclareParams(in_data, out_data, kRows);
}

// The bar's sizes feed both MakeBandTexture and the mesh builder, so a change to one of them has
// to reach both or the scale no longer fits the body.
PF_Err RenderStraightRuler3D(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef* output) {
  BeginRender(in_data, *output);
  const SceneSettings scene = ReadScene(params, kShared);
  const float percent = PercentOfWidth(*output);
  const auto type = PopupValue<StraightRuler3DType>(params[kStraightRuler3DParamDovex3DType]);
  // On an output 1000 pixels wide `percent` is 10, so the initial Length of 100 gives 1000 pixels
  // and the initial Width of 20 gives 200. The bevel is left as a percentage of the width: 40
  // means 80 pixels here.
  const BevelledBand bar = {.length = percent * SliderValue(params[kStraightRuler3DParamLength]),
                            .width = percent * SliderValue(params[kStraightRuler3DParamWidth]),
                            .thickness = percent * SliderValue(params[kStraightRuler3DParamThickness]),
                            .bevel = SliderValue(params[kStraightRuler3DParamBevel]),
                            .offsetHeight = SliderValue(params[kStraightRuler3DParamOffsetHeight])};
  // The first tick is at the right of the texture, so Offset Start becomes the right margin and
  // Offset End the left one.
  const EdgeScale scale = {.startValue = SliderValue(params[kStraightRuler3DParamStartValue]),
                           .spacing = SliderValue(params[kStraightRuler3DParamTickScale]),
                           .divisionValue = SliderValue(params[kStraightRuler3DParamDivisionValue]),
                           .offsetLeft = SliderValue(params[kStraightRuler3DParamOffsetEnd]),
                           .offsetRight = SliderValue(params[kStraightRuler3DParamOffsetStart])};

  Body body = {.textures = {MakeBandTexture(ReadRulerStyle(params, kShared), scale, bar)}};
  // Relies on the double types being neighbours in StraightRuler3DType: a type inserted between
  // these two would count as double as well. What lies outside the range gets the simple builder.
  const bool isDouble = type >= kStraightRuler3DTypeDouble && type <= kStraightRuler3DTypeSmoothDoubleRuler;
  // Both builders must keep the same signature, or this choice and the shared call below stop
  // compiling.
  const auto build = isDouble ? BuildDoubleRulerMesh : BuildSimpleRulerMesh;
  // The builder fills body.mesh, which still lacks its geometry at this point. False is reported
  // to the host as a lack of memory, and RenderBody is then skipped.
  if (!build(type, bar.length, bar.width, bar.thickness, bar.bevel, body.mesh, scene.oscillation)) {
    return PF_Err_OUT_OF_MEMORY;
  }
  return RenderBody(in_data, *output, scene, body);
}

}  // namespace

// Filled by position: parameter setup first, rendering second. The optional handlers keep their
// null defaults, as this effect doesn't react to changed parameters or update its controls.
const EffectHandlers kEffectHandlers = {SetupStraightRuler3DParams, RenderStraightRuler3D};

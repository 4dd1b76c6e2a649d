// "Markal 3D Protractor": a half ring of 180 degrees on a bar with a straight scale.

#include "effects3d/scales.h"
#include "frame/entry.h"
#include "platform/numbers.h"
#include "render3d/protractor_mesh.h"

namespace {

// The macros expand to whole runs of members, and each has to stand where kRows has the matching
// run. The group opened at kProtractor3DParamRuler is closed by the last member of the digits run,
// so the rows between the two belong to that group.
enum Protractor3DParam {
  MARKAL_HEAD_PARAMS(kProtractor3DParam),
  kProtractor3DParamDovex3DType,
  kProtractor3DParamRadius,
  kProtractor3DParamRadius2,
  kProtractor3DParamBase,
  kProtractor3DParamBaseWidth,
  kProtractor3DParamThickness,
  kProtractor3DParamBevel,
  kProtractor3DParamBevelBase,
  MARKAL_PLACEMENT_PARAMS(kProtractor3DParam),
  kProtractor3DParamRuler,
  kProtractor3DParamRulerType,
  kProtractor3DParamUnderline,
  kProtractor3DParamHeightScale,
  kProtractor3DParamRadiusOffset,
  MARKAL_LINE_PARAMS(kProtractor3DParam),
  kProtractor3DParamSharpen,
  kProtractor3DParamSecondRuler,
  MARKAL_DIGITS_PARAMS(kProtractor3DParam),
  MARKAL_SURFACE_PARAMS(kProtractor3DParam),
  kProtractor3DParamCount,
};

// clang-format off
constexpr auto kRows = Rows(
    kHeadRows,
    Popup("Dovex3D Type", "Simple|Smooth|Smooth1|Smooth2", kProtractor3DTypeSimple),
    SizeRow("Radius", 100),
    kInnerRadiusRow,
    Slider("Base", Valid{0, 1000}, Shown{0, 100}, 50),
    Slider("Base Width", Valid{kSmallestValue, 300}, Shown{1, 200}, 100),
    kThicknessRow,
    BevelRow("Bevel", 45),
    BevelRow("Bevel Base", 45),
    PlacementRows(75, 180),
    Group("Ruler"),
    PatternRow("Ruler Type"),
    UnderlineRow(kUnderlineStyleType1),
    HeightScaleRow(50),
    kRadiusOffsetRow,
    kLineRows,
    kSharpenRow,
    Checkbox("Second Ruler", true),
    DigitsRows(true),
    kSurfaceRows);
// clang-format on
static_assert(std::size(kRows) + 1 == kProtractor3DParamCount);

// A run is given by its first member, since ReadScene and ReadRulerStyle add their own offsets to
// it.
constexpr SharedIndices kShared = {
    .placement = kProtractor3DParamPosition,
    .rulerType = kProtractor3DParamRulerType,
    .underline = kProtractor3DParamUnderline,
    .heightScale = kProtractor3DParamHeightScale,
    .line = kProtractor3DParamLineWidth,
    .digits = kProtractor3DParamDigits,
    .surface = kProtractor3DParamMaterial,
};

// A little over half a turn, so that the tick at 180 degrees is drawn.
constexpr float kProtractorArc = 180.5f;
// Serves both as the spacing and as the value of a division, so values read in degrees: 40
// divisions on from the start, the angle and the value have both grown by 180.
constexpr float kDegreesPerTick = 4.5f;

constexpr EdgeScale kBaseScale = {
    .startValue = 0, .spacing = 5, .divisionValue = 1, .offsetLeft = 2.5f, .offsetRight = 2.5f};

PF_Err SetupProtractor3DParams(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef*[], PF_LayerDef*) {
  return DeclareParams(in_data, out_data, kRows);
}

// At a width of 1920, Radius 100 gives 960, so the ring spans the whole width, and Radius2 50
// gives an inner radius of 480, being a percentage of the outer one. Base Width 100 gives 384. The
// bevels and Base stay plain slider values.
ProtractorSizes ReadSizes(PF_ParamDef* params[], const PF_EffectWorld& output) {
  const float radius = float(output.width) / 200 * SliderValue(params[kProtractor3DParamRadius]);
  return {.ring = {.outerRadius = radius,
                   .innerRadius = radius / 100 * SliderValue(params[kProtractor3DParamRadius2]),
                   .thickness = PercentOfWidth(output) * SliderValue(params[kProtractor3DParamThickness]),
                   .bevel = SliderValue(params[kProtractor3DParamBevel])},
          .bevelBase = SliderValue(params[kProtractor3DParamBevelBase]),
          .base = SliderValue(params[kProtractor3DParamBase]),
          .baseWidth = float(output.width) / 500 * SliderValue(params[kProtractor3DParamBaseWidth])};
}

// The dial's centre is the middle of the texture's top edge.
ScaleTexture MakeArcTexture(PF_ParamDef* params[], const RulerStyle& style, const RingSizes& ring) {
  // Twice as wide as high, as the texture holds half a dial: a radius of 960 gives 1920 by 960.
  const int width = Truncate(2 * ring.outerRadius);
  RingScaleSettings dial = MakeRimScale(style, width, ring.outerRadius - ring.innerRadius,
                                        SliderValue(params[kProtractor3DParamRadiusOffset]));
  dial.degreesPerDivision = dial.divisionValue = kDegreesPerTick;
  dial.arcLength = kProtractorArc;
  dial.sharpen = IsChecked(params[kProtractor3DParamSharpen]);
  return {.width = width, .height = Truncate(ring.outerRadius), .scale = dial, .protractorDigits = true};
}

ScaleTexture MakeBaseTexture(const RulerStyle& style, const ProtractorSizes& sizes) {
  // Base 50 with a radius of 960 gives 240 + 960 = 1200, so the bar's texture reaches a quarter of
  // the radius further than the ring on each side. Truncating the half and then doubling it keeps
  // the width even.
  const int halfLength = Truncate(sizes.ring.outerRadius * sizes.base / 200 + sizes.ring.outerRadius);
  const int height = Truncate(sizes.baseWidth);
  return {2 * halfLength, height, MakeEdgeScale(style, kBaseScale, float(height), sizes.baseWidth)};
}

PF_Err RenderProtractor3D(PF_InData* in_data, PF_OutData*, PF_ParamDef* params[], PF_LayerDef* output) {
  // Comes first because the two readers below use gFrameIndex and gResolutionFactor.
  BeginRender(in_data, *output);
  const SceneSettings scene = ReadScene(params, kShared);
  const RulerStyle style = ReadRulerStyle(params, kShared);
  const auto type = PopupValue<Protractor3DType>(params[kProtractor3DParamDovex3DType]);
  const ProtractorSizes sizes = ReadSizes(params, *output);

  Body body = {.textures = {MakeArcTexture(params, style, sizes.ring)}, .materialCount = 2, .isRound = true};
  // With the second ruler off, this slot keeps its default texture, while materialCount stays 2
  // either way.
  if (IsChecked(params[kProtractor3DParamSecondRuler])) body.textures[1] = MakeBaseTexture(style, sizes);
  // Has to finish before RenderBody, which takes the mesh through body. A false result is reported
  // to the host as a lack of memory.
  if (!BuildProtractorMesh(type, sizes, body.mesh, scene.oscillation)) return PF_Err_OUT_OF_MEMORY;
  return RenderBody(in_data, *output, scene, body);
}

}  // namespace

const EffectHandlers kEffectHandlers = {SetupProtractor3DParams, RenderProtractor3D};

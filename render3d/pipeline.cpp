/*
 * Renders one body into the output through Prismel. BeginRender must come first, since it sets the
 * globals for frame, resolution and depth that the later steps rely on. RenderBody then sets the
 * drawing modes, prepares the background, draws the textures and attaches them to the scene
 * records, and finally rasterises the placed mesh over the background and writes the frame back.
 * The records only point to texture pixels, which RenderBody owns until the drawing is done.
 */
#include "render3d/pipeline.h"

#include <utility>

#include "frame/worlds.h"
#include "render3d/pixels.h"
#include "render3d/prismel.h"

int32_t gFrameIndex = 0;
float gResolutionFactor = 1;
bool gRenderDeep = false;

namespace {

// A layer parameter at the current time, until it is checked in.
class CheckedOutLayer {
 public:
  CheckedOutLayer(PF_InData* in_data, int index) : in_data_(in_data) {
    failed_ = in_data->inter.checkout_param(in_data->effect_ref, index, in_data->current_time,
                                            in_data->local_time_step, in_data->time_scale, &param_);
  }
  // A copy would check the same parameter in twice.
  CheckedOutLayer(const CheckedOutLayer&) = delete;
  CheckedOutLayer& operator=(const CheckedOutLayer&) = delete;
  ~CheckedOutLayer() {
    if (in_data_) CheckIn();
  }

  // Empty when the check-out failed or no layer is chosen.
  PF_EffectWorld World() const { return failed_ || !param_.u.ld.data ? PF_EffectWorld{} : param_.u.ld; }

  // Clears in_data_ first, so that the destructor does not check in again. It must be called at
  // most once; unlike the destructor, it hands the error to the caller.
  PF_Err CheckIn() {
    PF_InData* const in_data = std::exchange(in_data_, nullptr);
    return in_data->inter.checkin_param(in_data->effect_ref, &param_);
  }

 private:
  PF_InData* in_data_;
  PF_ParamDef param_ = {};
  bool failed_;
};

// What the texture slots point to.
struct TexturePixels {
  PixelBuffer scales[kMaxMaterials];
  PixelBuffer bumps[kMaxMaterials];
  PixelBuffer reflection;
};

WorldView ViewOf(const PF_EffectWorld& world) {
  return {world.data, world.width, world.height, StrideInChannels(world), IsDeep(world)};
}

// The slot borrows the pixels, so the buffer must outlive the call to __RasterScene.
__Texture SlotFor(const PixelBuffer& pixels, int width, int height, bool deep) {
  return {.used = 1, .width = width, .height = height, .pixels = pixels.get(), .deep = deep};
}

RasterDrawMode DrawModeOf(RenderingMode mode) {
  switch (mode) {
    case kRenderingModeRough: return kRasterDrawModeRough;
    case kRenderingModeLine: return kRasterDrawModeLine;
    case kRenderingModeWire: return kRasterDrawModeWire;
    case kRenderingModeFlat: return kRasterDrawModeFlat;
    default: return kRasterDrawModePhong;
  }
}

// Reads gRenderDeep, and has to run before the scales are drawn, as it sets their pixel format.
void SetModes(RenderingMode mode, bool highQuality) {
  __SetDrawMode(DrawModeOf(mode));
  __SetQuality(highQuality);
  __SetDeep(gRenderDeep);
  SetScaleFormat(highQuality, gRenderDeep);
  gScaleReversed = gDigitsFlipped = gColorPrefilled = gGlyphSolidColor = true;
}

void PrepareBackground(const PF_EffectWorld& output, const PF_EffectWorld& input, bool cutAlpha) {
  const bool covered = input.data && input.width >= output.width && input.height >= output.height;
  // An input smaller than the output, say 100 pixels wide against 200, cannot overwrite it all, so
  // the output is cleared first. One that covers it makes the clearing needless, unless the alpha
  // is cut and nothing is copied.
  if (cutAlpha || !covered) ClearWorld(output);
  if (!cutAlpha) CopyWorldPixels(ViewOf(output), ViewOf(input));
}

// In Prismel's layout. Null when there is to be none.
PixelBuffer DrawTexture(const ScaleTexture& texture) {
  PixelBuffer pixels = AllocatePixels(texture.width, texture.height, gRenderDeep, kMaxTextureBytes);
  if (!pixels) return nullptr;
  // The stride counts channels, not bytes, so it is the same at either depth.
  const ScaleTarget target = {pixels.get(), texture.width, texture.height, kChannelsPerPixel * texture.width};
  gProtractorDigits = texture.protractorDigits;
  if (const auto* ruler = std::get_if<StraightScaleSettings>(&texture.scale))
    DrawStraightScale(target, *ruler);
  if (const auto* dial = std::get_if<RingScaleSettings>(&texture.scale)) DrawRingScale(target, *dial);
  // The drawn pixels are both the input of the conversion and the buffer that receives its result.
  ConvertWorldToTexture(pixels, {target.buffer, target.width, target.height, target.stride, gRenderDeep});
  return pixels;
}

// A material without a scale texture is skipped and is no failure, whereas a bump map that can't
// be made ends the render. The bump map is derived from the converted scale, so it has to come
// second.
bool AttachScales(const Body& body, float reliefStrength, TexturePixels& pixels, SceneRecords& records) {
  for (int m = 0; m < body.materialCount; ++m) {
    const int width = body.textures[m].width;
    const int height = body.textures[m].height;
    pixels.scales[m] = DrawTexture(body.textures[m]);
    if (!pixels.scales[m]) continue;
    AttachMap(records, m, kTextureSlotScale, SlotFor(pixels.scales[m], width, height, gRenderDeep), 1);

    if (reliefStrength == 0) continue;
    pixels.bumps[m] = MakeBumpMap(pixels.scales[m].get(), width, height);
    if (!pixels.bumps[m]) return false;
    // Bump maps are marked as not deep, whatever the depth of the render.
    AttachMap(records, m, kTextureSlotBump, SlotFor(pixels.bumps[m], width, height, false), reliefStrength);
  }
  return true;
}

bool AttachReflection(const PF_EffectWorld& layer, float strength, int materialCount, PixelBuffer& pixels,
                      SceneRecords& records) {
  // No chosen layer gives an empty world, which counts as success: the body is then drawn without
  // a reflection.
  if (layer.width <= 0 || layer.height <= 0) return true;
  if (!ConvertWorldToTexture(pixels, ViewOf(layer))) return false;
  for (int m = 0; m < materialCount; ++m) {
    // The materials share one buffer, so the layer is converted only once.
    AttachMap(records, m, kTextureSlotReflection, SlotFor(pixels, layer.width, layer.height, gRenderDeep),
              strength);
  }
  return true;
}

bool Rasterize(const PF_EffectWorld& output, const SceneSettings& settings, const SceneRecords& records,
               Body& body) {
  const int width = output.width;
  const int height = output.height;
  // Takes the mesh out of the body, which is left with an empty one and so can be drawn only once.
  const SceneMesh mesh = std::exchange(body.mesh, {});
  PixelBuffer destination;
  PixelBuffer source;
  // The destination starts as a copy of the output, so the background must be in place by now. The
  // source is the untouched input, brought to the same frame size.
  if (!ConvertWorldToFrame(destination, width, height, ViewOf(output)) ||
      !ConvertWorldToFrame(source, width, height, ViewOf(settings.input))) {
    return false;
  }

  if (body.isRound) __SetUsePhong2(0);
  // Moves the points in place, and so must come before the sorting, which is given the same
  // points.
  PlaceBody(settings.placement, width, height, PointsOf(mesh));
  __SetUseMultyRefract(0);
  __SetDubleSide(0);
  if (__GetDrawMode() != kRasterDrawModeRough)
    __Sort(mesh.triangleCount, mesh.triangles.get(), mesh.points.get());
  __RasterScene(destination.get(), source.get(), width, height, kChannelsPerPixel * width, mesh.pointCount,
                mesh.triangleCount, mesh.triangles.get(), mesh.points.get(), width >> 1, height >> 1,
                body.materialCount, records.materials, records.textures, records.lightCount, records.lights,
                records.glass);
  ConvertFrameToWorld(ViewOf(output), destination.get());
  return true;
}

}  // namespace

void BeginRender(const PF_InData* in_data, const PF_EffectWorld& output) {
  gFrameIndex = FrameIndex(in_data);
  gResolutionFactor = ResolutionFactor(in_data, output);
  gRenderDeep = IsDeep(output);
}

// The steps stop at the first that fails, and the result is then PF_Err_OUT_OF_MEMORY; the
// background has already been written to the output by that time. The reflection layer is checked
// in on either path, by its destructor after a failure and explicitly after success, so that an
// error from the check-in reaches the host.
PF_Err RenderBody(PF_InData* in_data, const PF_EffectWorld& output, const SceneSettings& settings,
                  Body& body) {
  TexturePixels pixels;
  SceneRecords records = MakeSceneRecords(settings.material, settings.glass, settings.light);
  CheckedOutLayer reflection(in_data, settings.reflectionParam);
  SetModes(settings.mode, IsHighQuality(in_data));
  PrepareBackground(output, settings.input, settings.cutAlpha);
  const bool drawn = AttachScales(body, settings.reliefStrength, pixels, records) &&
                     AttachReflection(reflection.World(), settings.reflectionStrength, body.materialCount,
                                      pixels.reflection, records) &&
                     Rasterize(output, settings, records, body);
  return drawn ? reflection.CheckIn() : PF_Err_OUT_OF_MEMORY;
}

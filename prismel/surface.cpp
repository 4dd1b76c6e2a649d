/*
 * Turns a facet and its material into the Surface that ShadeRun works from: planes for whatever
 * changes across the facet, the lighting, and the maps to look up. MakeSurface runs the steps in
 * an order that counts. AddScale fits u and v before AddRelief needs them, and the normals come
 * before the run length, the glass and the reflection, which derive from their slopes. A map
 * without pixels stands for an absent one, and ShadeRun skips its stage.
 */
#include "prismel/surface.h"

namespace {

constexpr float kPixelsPerRefraction = 7;
constexpr float kSpreadPerAberration = 0.004f;
// Share of the body's colour in the tint: a diffuse channel of 0 still lets 0.8 of what lies
// behind through.
constexpr float kGlassTint = 0.2f;

// Beyond this many repeats, single precision no longer tells the pixels of a texture apart.
constexpr float kMostRepeats = 1e6f;

// `material` must be a valid index, as ForEachFacet ensures, since the textures come without a
// count. Rows are packed, so the stride is four channels times the width.
Map FindMap(const Scene& scene, int material, TextureSlot slot, MaterialMapIndex index) {
  if (!scene.textures) return {};
  const __Texture& texture = scene.textures[kTextureSlotsPerMaterial * material + slot];
  if (!texture.used || texture.width <= 0 || texture.height <= 0) return {};
  return {{texture.pixels, texture.width, texture.height, 4 * texture.width, texture.deep != 0,
           scene.highQuality},
          scene.materials[material].maps[index].percent};
}

// Each component gets its own plane, so between corners the normal loses its unit length and has
// to be normalised per pixel. Unless `smooth`, the corners agree and the planes are level.
void FitNormals(const Facet& facet, bool smooth, Surface& surface) {
  const auto normalAt = [&](const Corner& corner) {
    const __Point3ds& point = *corner.point;
    return smooth && point.hasNormal ? UnitOr({point.nx, point.ny, point.nz}, facet.normal) : facet.normal;
  };
  const Vec3 a = normalAt(facet.corners[0]);
  const Vec3 b = normalAt(facet.corners[1]);
  const Vec3 c = normalAt(facet.corners[2]);
  surface.normal[0] = FitPlane(facet, a.x, b.x, c.x);
  surface.normal[1] = FitPlane(facet, a.y, b.y, c.y);
  surface.normal[2] = FitPlane(facet, a.z, b.z, c.z);
}

// A run is lit from its two ends, so it must be short where the normal turns quickly or highlights are tight.
int LongestRun(const Surface& surface) {
  constexpr float kMostTurn = 0.1f;  // In widths of a highlight.
  const Vec3 turn = {float(surface.normal[0].perX), float(surface.normal[1].perX),
                     float(surface.normal[2].perX)};
  // Gloss falls off with tightness times the squared miss, so a highlight's width goes with 1 /
  // sqrt(tightness). A flat face in a frame 1000 wide, at tightness 4, moves 0.002 widths per
  // pixel, which allows 2 + 0.1 / 0.002 = 52 pixels before the cap.
  const float perPixel =
      (std::sqrt(Dot(turn, turn)) + surface.placePerPixel) * std::sqrt(surface.lighting.tightness);
  return int(Clamp(2 + kMostTurn / perPixel, 2.0f, float(kLongestRun)));
}

bool IsMapped(const Facet& facet) {
  return facet.kind == FacetKind::kFace && std::ranges::all_of(facet.corners, [](const Corner& corner) {
           const __Point3ds& point = *corner.point;
           // NaN fails these comparisons too, so one bad corner leaves the whole facet unmapped.
           return point.mapped && std::abs(point.u) < kMostRepeats && std::abs(point.v) < kMostRepeats;
         });
}

// The limit lies a hair inside the facet, so that its far edge at 1 is the texture's end and not its start.
void FitCoordinate(const Facet& facet, float __Point3ds::*coordinate, Plane& plane, float& limit) {
  const float a = facet.corners[0].point->*coordinate;
  const float b = facet.corners[1].point->*coordinate;
  const float c = facet.corners[2].point->*coordinate;
  // Dropping whole repeats keeps the fractions and leaves nothing negative, so Wrap can simply
  // truncate. Corners at -0.25, 0.5 and 1.25 become 0.75, 1.5 and 2.25, with the limit just under
  // 2.25.
  const float repeats = std::floor(std::min({a, b, c}));
  plane = FitPlane(facet, a - repeats, b - repeats, c - repeats);
  limit = (std::max({a, b, c}) - repeats) * 0.9999998f;
}

// The direction on the surface in which the quantity grows fastest.
Vec3 Steepest(const Plane& plane, Vec3 normal) {
  // The plane doesn't depend on z, so its gradient is (perX, perY, 0); without the part along the
  // normal, it lies in the face.
  return UnitOr(Across({float(plane.perX), float(plane.perY), 0}, normal), {});
}

void FitFootprint(const Plane& u, const Plane& v, Map& map) {
  // Also the way out for an absent map, whose image isn't smooth, so callers needn't check first.
  if (!map.image.smooth) return;
  const auto inPixels = [&](double du, double dv) {
    return Vec2{float(du * map.image.width), float(dv * map.image.height)};
  };
  // A texture 512 wide that spans 128 pixels of the frame moves 4 of its pixels for each.
  map.footprint = MakeFootprint(inPixels(u.perX, v.perX), inPixels(u.perY, v.perY));
}

void AddScale(const Scene& scene, const Facet& facet, Surface& surface) {
  FitCoordinate(facet, &__Point3ds::u, surface.u, surface.uvLimit.x);
  FitCoordinate(facet, &__Point3ds::v, surface.v, surface.uvLimit.y);
  // u and v are fitted even if this finds nothing, because the bump map shares them.
  surface.scale = FindMap(scene, facet.material, kTextureSlotScale, kMaterialMapTexture);
  FitFootprint(surface.u, surface.v, surface.scale);
}

void AddRelief(const Scene& scene, const Facet& facet, Surface& surface) {
  surface.bump = FindMap(scene, facet.material, kTextureSlotBump, kMaterialMapBump);
  if (!surface.bump.image.pixels) return;
  FitFootprint(surface.u, surface.v, surface.bump);
  surface.towardsU = Steepest(surface.u, facet.normal);
  surface.towardsV = Steepest(surface.v, facet.normal);
}

// For a map that is looked up at `perNormal` times the normal plus `perPixel` times the pixel's position.
void FitLookUp(const Surface& surface, Vec2 perNormal, Vec2 perPixel, Map& map) {
  const Plane& nx = surface.normal[0];
  const Plane& ny = surface.normal[1];
  // The slopes of the looked-up position, by the chain rule. Only slopes matter to a footprint,
  // hence the zero origins.
  FitFootprint({0, perNormal.x * nx.perX + perPixel.x, perNormal.x * nx.perY},
               {0, perNormal.y * ny.perX, perNormal.y * ny.perY + perPixel.y}, map);
}

void AddReflection(const Scene& scene, const Facet& facet, Surface& surface) {
  surface.reflection = FindMap(scene, facet.material, kTextureSlotReflection, kMaterialMapReflection);
  const Vec2 pixel = {1 / surface.frameSize.x, 1 / surface.frameSize.y};
  // Has to agree with the formula for the place in Reflect, or the filter's width won't suit the
  // steps taken there.
  FitLookUp(surface, {kNormalReach, kNormalReach}, pixel * kFrameReach, surface.reflection);
}

// The refraction and the optical coefficient both shrink with the resolution, so only their ratio may shape
// the displacement.
void AddGlass(const Scene& scene, const Facet& facet, Surface& surface) {
  if (!scene.glass || !scene.glass[facet.material].enabled) return;
  const GlassProp& glass = scene.glass[facet.material];
  // Coefficient 3 and refraction 4 give ratio.x = 0.6 and a bend of 1.2; at half the resolution,
  // 1.5 and 2 give the same.
  const Vec3 ratio = UnitOr({glass.opticalCoefficient, glass.refraction, 0}, {});
  surface.glass = {
      .behind = {{scene.source, scene.width, scene.height, scene.stride, scene.deep, scene.highQuality}},
      .shift = kPixelsPerRefraction * glass.refraction,
      .bend = 2 * ratio.x,
      .spread = kSpreadPerAberration * glass.aberration,
      .tint = Mix(kWhite, Saturate(Opaque(scene.materials[facet.material].diffuse)), kGlassTint)};
  const Vec2 pixel = {1 / surface.frameSize.x, 1 / surface.frameSize.y};
  // In fractions of the frame, because FitFootprint multiplies by the image's size again.
  FitLookUp(surface, pixel * surface.glass.shift, pixel, surface.glass.behind);
}

}  // namespace

Surface MakeSurface(const Scene& scene, const Facet& facet) {
  const material3ds& material = scene.materials[facet.material];
  const bool unlit = scene.mode == kRasterDrawModeRough || scene.mode == kRasterDrawModeLine;
  const bool mapped = IsMapped(facet);
  Surface surface = {.lighting = unlit ? MakeUnlit(material) : MakeLighting(material, scene.lights),
                     .center = {float(scene.centerX), float(scene.centerY)},
                     .frameSize = {float(scene.width), float(scene.height)}};
  if (mapped) AddScale(scene, facet, surface);
  // Without lamps the normal has no effect on the colour, so the rest keeps its defaults.
  if (unlit) return surface;

  // Transparency counts downwards from 0: -0.3 gives an opacity of 0.7, and anything positive
  // stays at 1.
  surface.opacity = Saturate(1 + material.transparency);
  if (scene.mode != kRasterDrawModeFlat) surface.placePerPixel = 1 / surface.frameSize.x;
  FitNormals(facet, scene.mode == kRasterDrawModePhong, surface);
  surface.longestRun = LongestRun(surface);
  if (scene.mode != kRasterDrawModeWire) AddGlass(scene, facet, surface);
  // Glass paints what is behind it from the source itself, and Fade mixes towards that, so it
  // hides fully at any opacity.
  surface.hides = surface.glass.behind.image.pixels ? 1 : surface.opacity;
  if (scene.mode == kRasterDrawModePhong) {
    if (mapped) AddRelief(scene, facet, surface);
    AddReflection(scene, facet, surface);
  }
  return surface;
}

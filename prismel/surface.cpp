#include "prismel/surface.h"

namespace {

constexpr float kPixelsPerRefraction = 7;
constexpr float kSpreadPerAberration = 0.004f;
constexpr float kGlassTint = 0.2f;

// Beyond this many repeats, single precision no longer tells the pixels of a texture apart.
constexpr float kMostRepeats = 1e6f;

Map FindMap(const Scene& scene, int material, TextureSlot slot, MaterialMapIndex index) {
  if (!scene.textures) return {};
  const __Texture& texture = scene.textures[kTextureSlotsPerMaterial * material + slot];
  if (!texture.used || texture.width <= 0 || texture.height <= 0) return {};
  return {{texture.pixels, texture.width, texture.height, 4 * texture.width, texture.deep != 0,
           scene.highQuality},
          scene.materials[material].maps[index].percent};
}

// The refraction and the optical coefficient both shrink with the resolution, so only their ratio may shape
// the displacement.
Glass FindGlass(const Scene& scene, int material) {
  if (!scene.glass || !scene.glass[material].enabled) return {};
  const GlassProp& glass = scene.glass[material];
  const Vec3 ratio = UnitOr({glass.opticalCoefficient, glass.refraction, 0}, {});
  return {.behind = {scene.source, scene.width, scene.height, scene.stride, scene.deep, scene.highQuality},
          .shift = kPixelsPerRefraction * glass.refraction,
          .bend = 2 * ratio.x,
          .spread = kSpreadPerAberration * glass.aberration,
          .tint = Mix(kWhite, Saturate(Opaque(scene.materials[material].diffuse)), kGlassTint)};
}

void FitNormals(const Facet& facet, bool smooth, Surface& surface) {
  const auto normalAt = [&](const Corner& corner) {
    const __Point3ds& point = *corner.point;
    return smooth && point.hasNormal ? UnitOr({point.nx, point.ny, point.nz}, facet.faceNormal)
                                     : facet.faceNormal;
  };
  const Vec3 a = normalAt(facet.corners[0]);
  const Vec3 b = normalAt(facet.corners[1]);
  const Vec3 c = normalAt(facet.corners[2]);
  surface.normal[0] = FitPlane(facet, a.x, b.x, c.x);
  surface.normal[1] = FitPlane(facet, a.y, b.y, c.y);
  surface.normal[2] = FitPlane(facet, a.z, b.z, c.z);

  surface.varies = !(a == b && a == c);
}

bool IsMapped(const Facet& facet) {
  return facet.kind == FacetKind::kFace && std::ranges::all_of(facet.corners, [](const Corner& corner) {
           const __Point3ds& point = *corner.point;
           return point.mapped && std::abs(point.u) < kMostRepeats && std::abs(point.v) < kMostRepeats;
         });
}

// The limit lies a hair inside the facet, so that its far edge at 1 is the texture's end and not its start.
void FitCoordinate(const Facet& facet, float __Point3ds::*coordinate, Plane& plane, float& limit) {
  const float a = facet.corners[0].point->*coordinate;
  const float b = facet.corners[1].point->*coordinate;
  const float c = facet.corners[2].point->*coordinate;
  const float repeats = std::floor(std::min({a, b, c}));
  plane = FitPlane(facet, a - repeats, b - repeats, c - repeats);
  limit = (std::max({a, b, c}) - repeats) * 0.9999998f;
}

// The direction on the surface in which the quantity grows fastest.
Vec3 Steepest(const Plane& plane, Vec3 normal) {
  const Vec3 onScreen = {float(plane.perX), float(plane.perY), 0};
  return UnitOr(onScreen + normal * -Dot(onScreen, normal), {});
}

void FitFootprint(const Plane& u, const Plane& v, Map& map) {
  if (!map.image.smooth) return;
  const auto inPixels = [&](double du, double dv) {
    return Vec2{float(du * map.image.width), float(dv * map.image.height)};
  };
  map.footprint = MakeFootprint(inPixels(u.perX, v.perX), inPixels(u.perY, v.perY));
}

void AddScale(const Scene& scene, const Facet& facet, Surface& surface) {
  FitCoordinate(facet, &__Point3ds::u, surface.u, surface.uvLimit.x);
  FitCoordinate(facet, &__Point3ds::v, surface.v, surface.uvLimit.y);
  surface.scale = FindMap(scene, facet.material, kTextureSlotScale, kMaterialMapTexture);
  FitFootprint(surface.u, surface.v, surface.scale);
}

void AddRelief(const Scene& scene, const Facet& facet, Surface& surface) {
  surface.bump = FindMap(scene, facet.material, kTextureSlotBump, kMaterialMapBump);
  if (!surface.bump.image.pixels) return;
  FitFootprint(surface.u, surface.v, surface.bump);
  surface.towardsU = Steepest(surface.u, facet.faceNormal);
  surface.towardsV = Steepest(surface.v, facet.faceNormal);
  surface.varies = true;
}

void AddReflection(const Scene& scene, const Facet& facet, Surface& surface) {
  surface.reflection = FindMap(scene, facet.material, kTextureSlotReflection, kMaterialMapReflection);
  const Plane& nx = surface.normal[0];
  const Plane& ny = surface.normal[1];
  FitFootprint({0, kNormalReach * nx.perX + kFrameReach / surface.frameSize.x, kNormalReach * nx.perY},
               {0, kNormalReach * ny.perX, kNormalReach * ny.perY + kFrameReach / surface.frameSize.y},
               surface.reflection);
}

}  // namespace

Surface MakeSurface(const Scene& scene, const Facet& facet) {
  const material3ds& material = scene.materials[facet.material];
  const bool unlit = scene.mode == kRasterDrawModeRough || scene.mode == kRasterDrawModeLine;
  const bool mapped = IsMapped(facet);
  Surface surface = {.lighting = unlit ? MakeUnlit(material) : MakeLighting(material, scene.lights),
                     .frameSize = {float(scene.width), float(scene.height)}};
  if (mapped) AddScale(scene, facet, surface);
  if (unlit) return surface;

  surface.opacity = Saturate(1 + material.transparency);
  FitNormals(facet, scene.mode != kRasterDrawModeFlat, surface);
  if (scene.mode != kRasterDrawModeWire) surface.glass = FindGlass(scene, facet.material);
  if (scene.mode == kRasterDrawModePhong) {
    if (mapped) AddRelief(scene, facet, surface);
    AddReflection(scene, facet, surface);
  }
  return surface;
}

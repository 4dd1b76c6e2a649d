// From the user's settings to Prismel's records.
#pragma once

#include <span>

#include "platform/color.h"
#include "render3d/scene_records.h"

constexpr int kMaxMaterials = 2;
constexpr int kMaxLights = 2;

// Angles are radians.
struct Placement {
  float x, y;  // Of the body's centre, in output pixels.
  float scale;
  float rotationX, rotationY, rotationZ;
};

// In the units of material3ds.
struct MaterialSettings {
  UnitColor ambient, diffuse, specular;
  float shininess, shineStrength;
  float selfIllumination;
  float transparency;
};

struct LightSettings {
  UnitColor color;
  float multiplier;
  float azimuth;    // From +x towards +y.
  float elevation;  // From the plane of the picture towards the viewer.
  bool backup;      // A second light, from the other side and from behind.
};

struct SceneRecords {
  material3ds materials[kMaxMaterials];
  GlassProp glass[kMaxMaterials];
  __Texture textures[kMaxMaterials * kTextureSlotsPerMaterial];
  light3ds lights[kMaxLights];
  int lightCount = 0;
};

// All materials alike, and without maps so far.
SceneRecords MakeSceneRecords(const MaterialSettings& material, const GlassProp& glass,
                              const LightSettings& light);

// Fills a texture slot of one material, and the map entry that goes with it.
void AttachMap(SceneRecords& records, int material, TextureSlot slot, const __Texture& texture,
               float strength);

// Turns, scales and moves a body that was built about the origin, for a frame of this size.
void PlaceBody(const Placement& placement, int width, int height, std::span<__Point3ds> points);

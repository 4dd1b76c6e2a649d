// The one render of the four 3D effects. An effect supplies its body: a mesh and the scales to paint on it.
#pragma once

#include <variant>

#include "platform/host_api.h"
#include "render3d/mesh.h"
#include "render3d/oscillation.h"
#include "render3d/scene.h"
#include "scale/ring_scale.h"
#include "scale/straight_scale.h"

// Set by BeginRender.
extern int32_t gFrameIndex;
extern float gResolutionFactor;
extern bool gRenderDeep;

void BeginRender(const PF_InData* in_data, const PF_EffectWorld& output);

enum RenderingMode : int32_t {
  kRenderingModeRough = 1,
  kRenderingModeLine,
  kRenderingModeWire,
  kRenderingModeFlat,
  kRenderingModePhong,
};

struct SceneSettings {
  PF_EffectWorld input;
  RenderingMode mode;
  Placement placement;
  OscillationParams oscillation;
  MaterialSettings material;
  GlassProp glass;
  LightSettings light;
  float reliefStrength;  // At 0 there is no bump map.
  int reflectionParam;   // The layer parameter to check out.
  float reflectionStrength;
  bool cutAlpha;  // Transparent black behind the body, instead of the input.
};

// A larger texture is left out like one that can't be allocated, and the body shows its plain material.
// Up to here a texture and its bump map fit a 32-bit process, so the picture doesn't depend on luck.
constexpr int64_t kMaxTextureBytes = 512 << 20;

// Without pixels, there is no texture.
struct ScaleTexture {
  int width = 0, height = 0;
  std::variant<StraightScaleSettings, RingScaleSettings> scale = {};
  bool protractorDigits = false;
};

struct Body {
  ScaleTexture textures[kMaxMaterials];  // One for each material.
  int materialCount = 1;
  bool isRound = false;  // Round bodies switch Prismel's second Phong mode off.
  SceneMesh mesh = {};
};

// Draws the body into the output and releases its mesh. Returns the out-of-memory error, or else the result
// of checking the reflection layer back in.
PF_Err RenderBody(PF_InData* in_data, const PF_EffectWorld& output, const SceneSettings& settings,
                  Body& body);

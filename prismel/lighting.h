// How a material answers the lights. They shine from their direction alone, so that the picture is the same
// at any resolution.
#pragma once

#include "prismel/scene.h"
#include "prismel/vectors.h"

struct Lamp {
  Vec3 direction;
  Vec3 halfway;  // Between the light and the viewer: the normal that shines most.
  Rgba color;
  Rgba highlight;
};

// An opaque colour that brightens with the light that falls on it.
struct Response {
  Rgba inDark, perLight;

  Rgba To(Rgba light) const { return Saturate(inDark + perLight * light); }
};

constexpr int kLampCount = 2;

struct Lighting {
  Lamp lamps[kLampCount];  // A missing light is a black one.
  Response body;
  Response ink;  // Of white print.
  float tightness;
};

Lighting MakeLighting(const material3ds& material, std::span<const light3ds> lights);

// The material's own colour, whatever the normal.
Lighting MakeUnlit(const material3ds& material);

// Not all of a light comes straight from it. Some wraps around the body, as from the room, so that no face is
// plain black; some comes back from the viewer's side, which sets a top apart from a shallow bevel.
inline float Exposure(const Lamp& lamp, Vec3 normal) {
  constexpr float kDirect = 0.6f;
  constexpr float kWrapped = 0.3f;
  constexpr float kFrontal = 0.1f;
  const float facing = Dot(normal, lamp.direction);
  const float frontal = normal.z * normal.z;
  return kDirect * Saturate(facing) + kWrapped / 2 * (facing + 1) + kFrontal * frontal * frontal;
}

// What print makes of the light. It darkens far less than the body, and so stays legible on a face in shade.
inline Rgba OnPrint(Rgba light) { return _mm_sqrt_ps(Saturate(light * 1.6f)); }

// Close to a power of the cosine, for a few multiplications. It fades out towards the side in shadow.
inline float Gloss(const Lamp& lamp, float tightness, Vec3 normal) {
  float gloss = Saturate(1 - tightness * (1 - Dot(normal, lamp.halfway)));
  gloss *= gloss;
  gloss *= gloss;
  return gloss * gloss * Saturate(4 * Dot(normal, lamp.direction));
}

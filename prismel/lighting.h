// How a material answers the lights. The lights and the viewer stand at a distance, so the light changes
// across a flat face too. A `place` is in frame widths from the centre, which makes it the same at any
// resolution.
#pragma once

#include "prismel/scene.h"
#include "prismel/vectors.h"

// A strip light, whose highlight crosses a flat face as a band.
struct Lamp {
  Vec3 position;  // In frame widths.
  Vec3 along;     // Parallel to the picture; of unit length.
  Rgba color;
};

// An opaque colour that brightens with the light that falls on it.
struct Response {
  Rgba inDark, perLight;

  Rgba To(Rgba light) const { return Saturate(inDark + perLight * light); }
};

struct Lighting {
  Lamp lamps[2];  // A missing light is a black one.
  Response body;
  Response ink;  // Of white print.
  // What a mirrored white lamp gives, before it rolls off. As on metal, the highlight lies in a wide glow of
  // the body's own colour.
  Rgba highlight, glow;
  float tightness;
};

Lighting MakeLighting(const material3ds& material, std::span<const light3ds> lights);

// The material's own colour, whatever the normal.
Lighting MakeUnlit(const material3ds& material);

struct Shade {
  Rgba light;
  Rgba body;       // With its glow.
  Rgba highlight;  // Below 1, however strong.
};

// A normal without length is lit as if at right angles to everything.
Shade ShadeAt(const Lighting& lighting, Vec2 place, Vec3 normal);

// What print makes of the light. It darkens far less than the body, and so stays legible on a face in shade.
inline Rgba OnPrint(Rgba light) { return _mm_sqrt_ps(Saturate(light * 2.4f)); }

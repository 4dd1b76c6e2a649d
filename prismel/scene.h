#pragma once

#include <span>

#include "render3d/prismel.h"

// One call of __RasterScene, with the switches that it was made under. Only `source`, `textures` and `glass`
// may be missing.
struct Scene {
  RasterDrawMode mode;
  bool highQuality;
  bool deep;

  uint8_t* destination;
  const uint8_t* source;
  int width, height, stride;
  int centerX, centerY;

  std::span<const __Point3ds> points;
  std::span<const __Triangle3ds> triangles;
  std::span<const material3ds> materials;
  std::span<const light3ds> lights;
  const __Texture* textures;
  const GlassProp* glass;
};

// Whole pixels; `end` is excluded.
struct Range {
  int begin, end;
};

// Pixel (x, y) is the square from (x, y) to (x + 1, y + 1). Right and bottom are excluded.
struct Bounds {
  int left, top, right, bottom;
};

// The shimmer of a surface: every normal is tipped by a random angle and circles at a random rate.
// The draws are the same in every call, so a frame's wobble depends on nothing that was rendered before.
#pragma once

#include <span>

#include "render3d/scene_records.h"

struct OscillationParams {
  int32_t frameIndex;
  float amplitude;  // Radians. At 0 the normals are left as they are.
  float frequency;  // The fastest normals circle by half of this, in radians, every frame.
};

// Tips by a tenth of the amplitude at most, and keeps the normals' lengths.
void OscillateRulerNormals(std::span<__Point3ds> points, const OscillationParams& params);

// Tips by up to the amplitude, leans the normals towards +z and normalises them.
void OscillateRingNormals(std::span<__Point3ds> points, const OscillationParams& params);

// As for a ring, on four points of the set square's top face only.
void OscillateSetSquareNormals(std::span<__Point3ds> points, const OscillationParams& params);

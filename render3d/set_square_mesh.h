// A right-angled plate with a hole of the same shape. The right angle is at -x, -y, and the horizontal leg is
// bevelled.
#pragma once

#include "render3d/mesh.h"
#include "render3d/oscillation.h"

enum SetSquare3DType : uint8_t { kSetSquare3DTypeSimple = 1, kSetSquare3DTypeSmooth };

struct SetSquareSizes {
  float horizontalLeg, verticalLeg;
  float bandWidth;  // Between each side and the hole, which vanishes when there is no room for it.
  float thickness;
  float bevel;  // The percentage of half the band that slants.
};

// A leg of length 0 builds nothing.
bool BuildSetSquareMesh(SetSquare3DType type, const SetSquareSizes& sizes, SceneMesh& mesh,
                        const OscillationParams& oscillation);

// Leans the top face's normals towards the walls beside them.
void SmoothSetSquareNormals(__Point3ds* points);

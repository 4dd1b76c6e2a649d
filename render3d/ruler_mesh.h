// Straight rulers. They lie along x with the bevel towards +y. Sizes are pixels; the bevel is a percentage
// of the width.
#pragma once

#include "render3d/mesh.h"
#include "render3d/oscillation.h"

enum StraightRuler3DType : uint8_t {
  kStraightRuler3DTypeSimple = 1,
  kStraightRuler3DTypeSmooth,
  kStraightRuler3DTypeDouble,
  kStraightRuler3DTypeDoubleSmooth,
  kStraightRuler3DTypeDoubleRuler,
  kStraightRuler3DTypeSmoothDoubleRuler,
};

// One bevel, and a bottom that rises to meet it.
bool BuildSimpleRulerMesh(StraightRuler3DType type, float length, float width, float thickness, float bevel,
                          SceneMesh& mesh, const OscillationParams& oscillation);

// Half the bevel on either side. The Double Ruler types carry the scale on both and leave the top plain.
bool BuildDoubleRulerMesh(StraightRuler3DType type, float length, float width, float thickness, float bevel,
                          SceneMesh& mesh, const OscillationParams& oscillation);

// One bevel above a low wall, and a flat bottom.
bool BuildFlatRulerMesh(StraightRuler3DType type, float length, float width, float thickness, float bevel,
                        SceneMesh& mesh, const OscillationParams& oscillation);

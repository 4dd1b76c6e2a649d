// The ring, and the arc of it that the protractor stands on its bar.
#pragma once

#include "render3d/mesh.h"
#include "render3d/oscillation.h"

enum Ring3DType : uint8_t { kRing3DTypeSimple = 1, kRing3DTypeSmooth };

constexpr int kRingPositions = 73;

// The texture is the ring's bounding square, with v from 1 to 2. An outer radius of 0 builds nothing.
bool BuildRingMesh(Ring3DType type, float outerRadius, float innerRadius, float thickness, float bevel,
                   SceneMesh& mesh, const OscillationParams& oscillation);

struct RingSizes {
  float outerRadius, innerRadius, thickness;
  float bevel;  // The percentage of the ring's width that stays flat on top.
};

// Where the top face ends and the slanted outer wall begins.
float TopFaceRadius(const RingSizes& sizes);

// An arc has `positions` cross-sections, 5 degrees apart from +x towards +y, and leads its mesh's arrays in
// four blocks: top, bottom, outer wall and inner wall.
constexpr int ArcPointCount(int positions) { return 8 * positions; }
constexpr int ArcTriangleCount(int positions) { return 8 * (positions - 1); }

// Its texture is seen along z, and reaches across the diameter and from y = `textureTop` to the outer radius.
void WriteArc(const RingSizes& sizes, int positions, float textureTop, SceneMesh& mesh);

// Blends the normals where the top face meets the outer wall.
void SmoothArcEdge(int positions, __Point3ds* points);

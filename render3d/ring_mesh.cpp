/*
 * Sweeps a four-cornered cross-section around the z axis and joins neighbouring positions with
 * triangles. Each corner is stored twice, once for each face it belongs to, so that the faces can
 * have normals of their own. WriteArc lays down positions, texture coordinates and triangles;
 * SmoothArcEdge runs after it and blends the normals that are there by then, oscillation included.
 */
#include "render3d/ring_mesh.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

constexpr int kDegreesPerPosition = 5;

enum Block { kTop, kBottom, kOuterWall, kInnerWall, kBlockCount };

// The two triangles between two positions. Points 0 and 1 are the block's pair at the first position, 2 and
// 3 at the second; the outer or upper point comes first.
constexpr int kQuadCorners[kBlockCount][2][3] = {
    {{0, 2, 1}, {3, 1, 2}},
    {{0, 1, 2}, {3, 2, 1}},
    {{2, 0, 3}, {0, 1, 3}},
    {{2, 3, 0}, {0, 3, 1}},
};

// With 73 positions, the outer wall's pair at position 10 starts at 2 * (2 * 73 + 10) = 312.
int FirstPoint(int block, int position, int positions) { return 2 * (block * positions + position); }

void WriteCrossSection(const RingSizes& sizes, int position, int positions, __Point3ds* points) {
  const double angle = Radians(kDegreesPerPosition * position);
  const float cosine = float(std::cos(angle));
  const float sine = float(std::sin(angle));
  const auto at = [&](float radius, float z) { return Vec3{radius * cosine, radius * sine, z}; };
  const float top = sizes.thickness / 2;
  const Vec3 topOuter = at(TopFaceRadius(sizes), top);
  const Vec3 topInner = at(sizes.innerRadius, top);
  const Vec3 bottomOuter = at(sizes.outerRadius, -top);
  const Vec3 bottomInner = at(sizes.innerRadius, -top);

  const auto pair = [&](Block block) { return points + FirstPoint(block, position, positions); };
  WriteFace(pair(kTop), {0, 0, 1}, {topOuter, topInner});
  WriteFace(pair(kBottom), {0, 0, -1}, {bottomOuter, bottomInner});
  WriteFace(pair(kOuterWall), {}, {topOuter, bottomOuter});  // Takes its normals from its triangles.
  WriteFace(pair(kInnerWall), {-cosine, -sine, 0}, {topInner, bottomInner});
}

}  // namespace

float TopFaceRadius(const RingSizes& sizes) {
  // Outer 100, inner 60 and bevel 75 give 40 * 0.75 + 60 = 90. The outer radius must not be 0,
  // which the mesh builders check first.
  const float share =
      ((sizes.outerRadius - sizes.innerRadius) * (sizes.bevel / 100) + sizes.innerRadius) / sizes.outerRadius;
  return share * sizes.outerRadius;
}

void WriteArc(const RingSizes& sizes, int positions, float textureTop, SceneMesh& mesh) {
  for (int i = 0; i < positions; ++i) WriteCrossSection(sizes, i, positions, mesh.points.get());

  const float radius = sizes.outerRadius;
  for (const Block block : {kTop, kOuterWall}) {
    for (__Point3ds& point : PointsOf(mesh).subspan(FirstPoint(block, 0, positions), 2 * positions)) {
      // Top and wall share one projection along z. For a ring of radius 100, where textureTop is
      // -100, a point at (50, 0) gets u 0.75 and v 1.5.
      MapPoint(point, (point.x + radius) / (2 * radius), 1 + (point.y - textureTop) / (radius - textureTop));
    }
  }

  __Triangle3ds* triangle = mesh.triangles.get();
  for (int block = 0; block < kBlockCount; ++block) {
    // No quad joins the last position to the first. The ring still closes, because its 73rd
    // cross-section lies at 360 degrees, on top of the first.
    for (int i = 0; i + 1 < positions; ++i) {
      const int first = FirstPoint(block, i, positions);
      for (const auto& [a, b, c] : kQuadCorners[block]) {
        *triangle = {first + a, first + b, first + c};
        if (block == kOuterWall) SetTriangleFaceNormal(*triangle, mesh.points.get());
        ++triangle;
      }
    }
  }
}

// Position 0 blends only two normals, as wall[-1] would be the last point of the bottom block
// there. The lower wall points are read but not changed, so no position sees another's result.
void SmoothArcEdge(int positions, __Point3ds* points) {
  for (int i = 0; i < positions; ++i) {
    __Point3ds& top = points[FirstPoint(kTop, i, positions)];
    __Point3ds* const wall = points + FirstPoint(kOuterWall, i, positions);
    // wall[1] and wall[-1] are the lower edge here and at the position before.
    const Vec3 blend = i == 0 ? NormalOf(top) + NormalOf(wall[0])
                              : 3 * NormalOf(top) + NormalOf(wall[1]) + NormalOf(wall[-1]);
    SetNormal(top, Normalized(blend));
    SetNormal(wall[0], NormalOf(top));
  }
}

bool BuildRingMesh(Ring3DType type, float outerRadius, float innerRadius, float thickness, float bevel,
                   SceneMesh& mesh, const OscillationParams& oscillation) {
  if (outerRadius == 0) return true;
  if (!AllocateMesh(ArcPointCount(kRingPositions), ArcTriangleCount(kRingPositions), mesh)) return false;
  WriteArc({outerRadius, innerRadius, thickness, bevel}, kRingPositions, -outerRadius, mesh);
  OscillateRingNormals(PointsOf(mesh), oscillation);
  if (type >= kRing3DTypeSmooth) SmoothArcEdge(kRingPositions, mesh.points.get());
  return true;
}

/*
 * Turns length, width, thickness and bevel into closed bars centred on the origin. MeasureBar
 * fixes the edges of the cross-section, and the builders write faces between those edges and copy
 * a triangle table whose indexes follow the order of the faces. A corner is stored once for each
 * face that meets there, so it can hold several normals until SmoothCorners gives two of them a
 * shared one. That step comes last, since it averages the normals that the oscillation leaves.
 */
#include "render3d/ruler_mesh.h"

#include <algorithm>
#include <cmath>

namespace {

// clang-format off
constexpr __Triangle3ds kWedgeTriangles[] = {
    {0, 2, 1},    {0, 3, 2},     // top
    {4, 6, 5},    {4, 7, 6},     // bevel
    {8, 10, 9},   {8, 11, 10},   // back
    {12, 15, 13}, {13, 15, 14},  // bottom
    {16, 19, 17}, {17, 19, 18},  // +x end
    {20, 22, 21}, {23, 22, 20},  // -x end
};

// Each end has five corners, cut into three triangles that share the lower back corner, 24 or 29.
// Both ends list their corners in the same order, so the -x end needs the opposite winding to face
// outwards.
constexpr __Triangle3ds kFlatTriangles[] = {
    {0, 2, 1},    {0, 3, 2},                   // top
    {4, 6, 5},    {4, 7, 6},                   // bevel
    {8, 10, 9},   {8, 11, 10},                 // front
    {12, 14, 13}, {12, 15, 14},                // back
    {16, 19, 17}, {17, 19, 18},                // bottom
    {20, 24, 21}, {21, 24, 22}, {22, 24, 23},  // +x end
    {29, 25, 26}, {29, 26, 27}, {29, 27, 28},  // -x end
};
// clang-format on

// A corner of the cross-section, at the two ends of the bar.
struct Edge {
  Vec3 left, right;
};

struct Bar {
  Edge topBack, topFront;
  Edge lip;  // The bevel's lower edge.
  Edge bottomFront, bottomBack;
  float splitV;  // Where the texture passes from the top to the bevel.
};

Bar MeasureBar(float length, float width, float thickness, float bevelWidth, bool bevelledBack) {
  const auto edge = [&](float y, float z) { return Edge{{-length / 2, y, z}, {length / 2, y, z}}; };
  const float front = width / 2;
  const float topFront = front - bevelWidth;
  const float top = thickness / 2;
  // The bevel falls three quarters of the thickness, from thickness / 2 to -thickness / 4. With
  // thickness 20 and a bevel 20 wide, drop is 15 and slope 25; at width 100 the top then takes 80
  // of the 105 units across, so splitV is about 0.76.
  const float drop = 0.75f * thickness;
  const float slope = std::sqrt(drop * drop + bevelWidth * bevelWidth);
  return {.topBack = edge(bevelledBack ? -topFront : -front, top),
          .topFront = edge(topFront, top),
          .lip = edge(front, -thickness / 4),
          .bottomFront = edge(front, -top),
          .bottomBack = edge(-front, -top),
          .splitV = (width - bevelWidth) / (slope + (width - bevelWidth))};
}

// A face that runs the length of the bar, between two edges.
void WriteSide(__Point3ds* points, Vec3 normal, const Edge& from, const Edge& to) {
  WriteFace(points, normal, {from.left, to.left, to.right, from.right});
}

// The points must be in WriteSide's order: fromV goes to the first edge and toV to the second.
void MapSide(__Point3ds* points, float fromV, float toV, float leftU = kTexMarginLow,
             float rightU = kTexMarginHigh) {
  MapPoint(points[0], leftU, fromV);
  MapPoint(points[1], leftU, toV);
  MapPoint(points[2], rightU, toV);
  MapPoint(points[3], rightU, fromV);
}

void WriteTopAndBevel(__Point3ds* points, const Bar& bar, bool scaleOnTop) {
  WriteSide(points, {0, 0, 1}, bar.topBack, bar.topFront);
  WriteSide(points + 4, {0, 0.5f, 0.5f}, bar.topFront, bar.lip);
  if (scaleOnTop) MapSide(points, kTexMarginLow, bar.splitV);
  MapSide(points + 4, bar.splitV, kTexMarginHigh);
}

// Each pair is one corner on two faces.
void SmoothCorners(__Point3ds* points, std::initializer_list<std::pair<int, int>> pairs) {
  for (const auto& [first, second] : pairs) {
    // Both normals are read before either is set. A top of (0, 0, 1) and a bevel of (0, 0.5, 0.5)
    // both become (0, 0.25, 0.75). A point should stand in one pair only, or the order of the
    // pairs would count.
    const Vec3 mean = 0.5f * (NormalOf(points[first]) + NormalOf(points[second]));
    SetNormal(points[first], mean);
    SetNormal(points[second], mean);
  }
}

bool BuildWedge(const Bar& bar, bool scaleOnBack, bool smooth, SceneMesh& mesh,
                const OscillationParams& oscillation) {
  if (!AllocateMesh(24, std::size(kWedgeTriangles), mesh)) return false;
  std::ranges::copy(kWedgeTriangles, mesh.triangles.get());
  __Point3ds* const points = mesh.points.get();
  WriteTopAndBevel(points, bar, !scaleOnBack);
  WriteSide(points + 8, {0, -1, 0}, bar.bottomBack, bar.topBack);
  // Runs straight from the lower back edge to the lip, so it climbs a quarter of the thickness
  // towards +y and bottomFront is not used.
  WriteFace(points + 12, {0, 0, -1},
            {bar.bottomBack.right, bar.lip.right, bar.lip.left, bar.bottomBack.left});
  WriteFace(points + 16, {1, 0, 0},
            {bar.topBack.right, bar.topFront.right, bar.lip.right, bar.bottomBack.right});
  WriteFace(points + 20, {-1, 0, 0},
            {bar.bottomBack.left, bar.lip.left, bar.topFront.left, bar.topBack.left});
  // Reversed, so that it reads the same way from that side.
  if (scaleOnBack) MapSide(points + 8, kTexMarginHigh, bar.splitV, kTexMarginHigh, kTexMarginLow);

  OscillateRulerNormals(PointsOf(mesh), oscillation);
  if (smooth) SmoothCorners(points, {{1, 4}, {2, 7}, {0, 9}, {3, 10}});
  return true;
}

}  // namespace

bool BuildSimpleRulerMesh(StraightRuler3DType type, float length, float width, float thickness, float bevel,
                          SceneMesh& mesh, const OscillationParams& oscillation) {
  const Bar bar = MeasureBar(length, width, thickness, bevel * width / 100, false);
  return BuildWedge(bar, false, type == kStraightRuler3DTypeSmooth, mesh, oscillation);
}

bool BuildDoubleRulerMesh(StraightRuler3DType type, float length, float width, float thickness, float bevel,
                          SceneMesh& mesh, const OscillationParams& oscillation) {
  // Halved for the two sides: bevel 40 at width 100 slants 20 on each.
  const Bar bar = MeasureBar(length, width, thickness, bevel * width / 200, true);
  const bool scaleOnBack =
      type == kStraightRuler3DTypeDoubleRuler || type == kStraightRuler3DTypeSmoothDoubleRuler;
  const bool smooth =
      type == kStraightRuler3DTypeDoubleSmooth || type == kStraightRuler3DTypeSmoothDoubleRuler;
  return BuildWedge(bar, scaleOnBack, smooth, mesh, oscillation);
}

bool BuildFlatRulerMesh(StraightRuler3DType type, float length, float width, float thickness, float bevel,
                        SceneMesh& mesh, const OscillationParams& oscillation) {
  // Five faces of four corners and two ends of five make 30 points.
  if (!AllocateMesh(30, std::size(kFlatTriangles), mesh)) return false;
  std::ranges::copy(kFlatTriangles, mesh.triangles.get());
  const Bar bar = MeasureBar(length, width, thickness, bevel * width / 100, false);
  const auto writeEnd = [&](__Point3ds* points, Vec3 normal, Vec3 Edge::*end) {
    WriteFace(points, normal,
              {bar.topBack.*end, bar.topFront.*end, bar.lip.*end, bar.bottomFront.*end, bar.bottomBack.*end});
  };
  __Point3ds* const points = mesh.points.get();
  WriteTopAndBevel(points, bar, true);
  WriteSide(points + 8, {0, 1, 0}, bar.lip, bar.bottomFront);
  WriteSide(points + 12, {0, -1, 0}, bar.bottomBack, bar.topBack);
  WriteFace(points + 16, {0, 0, -1},
            {bar.bottomBack.right, bar.bottomFront.right, bar.bottomFront.left, bar.bottomBack.left});
  writeEnd(points + 20, {1, 0, 0}, &Edge::right);
  writeEnd(points + 25, {-1, 0, 0}, &Edge::left);

  OscillateRulerNormals(PointsOf(mesh), oscillation);
  if (type == kStraightRuler3DTypeSmooth) {
    // As on the wedge, with the lip added, where the bevel meets the front wall. The bottom edges
    // stay sharp.
    SmoothCorners(points, {{1, 4}, {2, 7}, {0, 13}, {3, 14}, {5, 8}, {6, 11}});
  }
  return true;
}

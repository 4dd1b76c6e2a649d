/*
 * Builds a protractor as one mesh: a half ring from the ring code, then a bar of eight separate
 * quads. The arc fills points 0 to 295 and the first 288 triangles, and the bar continues from
 * there with fixed indexes. Positions come first, then the oscillation of the normals, then the
 * blending of edges, which works on the normals as the oscillation leaves them.
 */
#include "render3d/protractor_mesh.h"

#include <algorithm>

namespace {

constexpr int kPointCount = 328;
constexpr int kFirstBarTriangle = ArcTriangleCount(kProtractorPositions);
constexpr int kFirstBevelTriangle = kFirstBarTriangle + 6;
// The bar's indexes are literals from 296 on, so another number of arc positions has to stop the
// build.
static_assert(ArcPointCount(kProtractorPositions) == 296);

// clang-format off
constexpr __Triangle3ds kBarTriangles[] = {
    {296, 298, 297},       {296, 299, 298},        // left shoulder
    {300, 301, 302},       {300, 302, 303},        // right shoulder
    {304, 307, 305, 0, 1}, {306, 305, 307, 0, 1},  // top
    {308, 311, 309, 0, 1}, {309, 311, 310, 0, 1},  // bevel
    {312, 315, 313},       {313, 315, 314},        // bottom
    {316, 318, 317},       {316, 319, 318},        // left end
    {320, 321, 322},       {320, 322, 323},        // right end
    {324, 326, 325},       {324, 327, 326},        // strip under the hole
};
// clang-format on

// u runs against x.
void MapBarFace(__Point3ds* points, float nearV, float farV) {
  MapPoint(points[0], kTexMarginHigh, nearV);
  MapPoint(points[1], kTexMarginLow, nearV);
  MapPoint(points[2], kTexMarginLow, farV);
  MapPoint(points[3], kTexMarginHigh, farV);
}

void WriteBar(const ProtractorSizes& sizes, SceneMesh& mesh) {
  const float outer = sizes.ring.outerRadius;
  const float inner = sizes.ring.innerRadius;
  const float rim = TopFaceRadius(sizes.ring);
  const float h = sizes.ring.thickness / 2;
  // The overhang is shared by both ends: radius 100 and base 20 give 110, which is 10 more on
  // either side.
  const float end = outer / 200 * sizes.base + outer;
  const float wide = sizes.baseWidth;
  const float flat = (1 - sizes.bevelBase / 100) * wide;

  __Point3ds* const p = mesh.points.get();
  // The shoulders follow the slant of the arc's outer wall, from rim at the top to outer at the
  // bottom. From there to the inner radius the arc's feet cover the bar, so no face is written.
  WriteFace(p + 296, {0, 1, 0}, {{-end, 0, h}, {-end, 0, -h}, {-outer, 0, -h}, {-rim, 0, h}});
  WriteFace(p + 300, {0, 1, 0}, {{end, 0, h}, {end, 0, -h}, {outer, 0, -h}, {rim, 0, h}});
  WriteFace(p + 304, {0, 0, 1}, {{-end, 0, h}, {end, 0, h}, {end, -flat, h}, {-end, -flat, h}});
  WriteFace(p + 308, {}, {{-end, -flat, h}, {end, -flat, h}, {end, -wide, -h}, {-end, -wide, -h}});
  WriteFace(p + 312, {0, 0, -1}, {{end, 0, -h}, {-end, 0, -h}, {-end, -wide, -h}, {end, -wide, -h}});
  WriteFace(p + 316, {-1, 0, 0}, {{-end, 0, -h}, {-end, 0, h}, {-end, -flat, h}, {-end, -wide, -h}});
  WriteFace(p + 320, {1, 0, 0}, {{end, 0, -h}, {end, 0, h}, {end, -flat, h}, {end, -wide, -h}});
  WriteFace(p + 324, {0, 1, 0}, {{-inner, 0, h}, {-inner, 0, -h}, {inner, 0, -h}, {inner, 0, h}});

  // Width 40 with bevelBase 25 leaves 30 flat and splits the texture at 0.75. Width 0 would divide
  // 0 by 0.
  const float splitV = wide == 0 ? 0 : flat / wide;
  MapBarFace(p + 304, kTexMarginLow, splitV);
  MapBarFace(p + 308, splitV, kTexMarginHigh);

  std::ranges::copy(kBarTriangles, &mesh.triangles[kFirstBarTriangle]);
  // The bevel was written without a normal. Working one out needs both its points and the copied
  // triangles in place.
  SetTriangleFaceNormal(mesh.triangles[kFirstBevelTriangle], p);
  SetTriangleFaceNormal(mesh.triangles[kFirstBevelTriangle + 1], p);
}

}  // namespace

bool BuildProtractorMesh(Protractor3DType type, const ProtractorSizes& sizes, SceneMesh& mesh,
                         const OscillationParams& oscillation) {
  if (sizes.ring.outerRadius == 0) return true;
  if (!AllocateMesh(kPointCount, kFirstBarTriangle + std::size(kBarTriangles), mesh)) return false;
  WriteArc(sizes.ring, kProtractorPositions, 0, mesh);
  WriteBar(sizes, mesh);
  OscillateRingNormals(PointsOf(mesh), oscillation);
  if (type == kProtractor3DTypeSmooth || type == kProtractor3DTypeSmooth2) {
    SmoothArcEdge(kProtractorPositions, mesh.points.get());
  }
  if (type == kProtractor3DTypeSmooth1 || type == kProtractor3DTypeSmooth2) {
    // 307 and 308 are one corner, 306 and 309 the other: the two ends of the edge between top and
    // bevel.
    BlendAcrossEdge(mesh.points.get(), 307, 308, {306, 307, 308, 309});
  }
  return true;
}

/*
 * Builds a right-angled triangular plate with a triangular hole, together with its normals and its
 * texture coordinates. The points are written in an order that matters: the two plates come first,
 * the walls then copy the plates' corners so that each wall can have normals of its own, and the
 * coordinates of the scale go on last. The normals are disturbed before they are smoothed, because
 * the smoothing reads what it finds there. The triangle table and the literal indices all rest on
 * one numbering of the points, so they have to change together.
 */
#include "render3d/set_square_mesh.h"

#include <algorithm>
#include <cmath>

namespace {

// 9 points for the bottom, 9 for the top and 4 for each of the 6 walls: 18 + 24 = 42.
constexpr int kPointCount = 42;

// clang-format off
constexpr __Triangle3ds kTriangles[] = {
    {0, 3, 6}, {3, 4, 6}, {4, 1, 6}, {4, 7, 1}, {4, 5, 7}, {5, 2, 7}, {5, 8, 2}, {5, 3, 8}, {3, 0, 8},  // bottom
    {9, 15, 12}, {12, 15, 13}, {13, 15, 10}, {13, 10, 16}, {13, 16, 14},                                // top
    {14, 16, 11}, {14, 11, 17}, {14, 17, 12}, {12, 17, 9},
    {18, 19, 21}, {19, 20, 21},  // bevel
    {22, 23, 24}, {25, 22, 24},  // vertical leg
    {26, 27, 28}, {29, 26, 28},  // hypotenuse
    {30, 31, 32}, {33, 30, 32},  // the hole's horizontal side
    {34, 35, 36}, {37, 34, 36},  // its vertical side
    {38, 39, 41}, {41, 39, 40},  // its hypotenuse
};
// clang-format on

struct Hole {
  float left, top;      // Its right angle.
  float right, bottom;  // Its other two corners.
  float legX, legY;     // Where its hypotenuse, drawn on, meets the horizontal and the vertical leg.
};

// Moves the hypotenuse inwards by the band and cuts it with the hole's two other sides. Measured
// along a leg the move is longer than the band. With half legs of 200 and 150, a slope of 0.75 and
// a band of 30, it is sqrt(30 * 30 + 40 * 40) = 50 along the horizontal leg, so legX is 150. Then
// left is -170, top is -120, bottom is 112.5 - 0.75 * 30 = 90 and right is 150 - 30 / 0.75 = 110.
Hole MeasureHole(float halfX, float halfY, float band, float slope) {
  const auto across = [&](float run) { return std::sqrt(band * band + run * run); };
  const float legX = halfX - across(band / slope);
  const float legY = halfY - across(band * slope);
  Hole hole = {};
  hole.left = -std::max(halfX - band, 0.0f);
  hole.top = -std::max(halfY - band, 0.0f);
  // Sides that have crossed collapse onto the middle of the hypotenuse.
  hole.bottom = legY - slope * (halfX + hole.left);
  if (hole.top > hole.bottom) hole.top = hole.bottom = 0;
  // Needs the top as corrected above: once that is 0, right falls below left, and the horizontal
  // pair collapses too.
  hole.right = legX - (halfY + hole.top) / slope;
  if (hole.left > hole.right) hole.left = hole.right = 0;
  // A band wider than the plate would put these beyond the right angle, as a spike.
  hole.legX = std::max(legX, -halfX);
  hole.legY = std::max(legY, -halfY);
  return hole;
}

float BevelWidth(const SetSquareSizes& sizes) { return sizes.bevel * sizes.bandWidth / 200; }

void WritePlates(const SetSquareSizes& sizes, float slope, __Point3ds* points) {
  const float hx = sizes.horizontalLeg / 2;
  const float hy = sizes.verticalLeg / 2;
  const float h = sizes.thickness / 2;
  const float bevelY = -(hy - BevelWidth(sizes));
  const Hole hole = MeasureHole(hx, hy, sizes.bandWidth, slope);
  // Solves the line through (hx, -hy) and (-hx, hy) for x.
  const auto onHypotenuse = [&](float y) { return Vec3{(hy - slope * hx - y) / slope, y, h}; };
  // clang-format off
  WriteFace(points, {0, 0, -1}, {
      {-hx, -hy, -h}, {hx, -hy, -h}, {-hx, hy, -h},
      {hole.left, hole.top, -h}, {hole.right, hole.top, -h}, {hole.left, hole.bottom, -h},
      {hole.legX, -hy, -h}, {0, 0, -h}, {-hx, hole.legY, -h}});
  // The top begins at bevelY instead of -hy. That difference is what slants the wall along the
  // horizontal leg; with a bevel of 0 it stands upright.
  WriteFace(points + 9, {0, 0, 1}, {
      {-hx, bevelY, h}, onHypotenuse(bevelY), {-hx, hy, h},
      {hole.left, hole.top, h}, {hole.right, hole.top, h}, {hole.left, hole.bottom, h},
      {hole.legX, bevelY, h}, onHypotenuse(hole.top), {-hx, hole.top, h}});
  // clang-format on
}

// Their corners are those of the two plates.
void WriteWalls(float slope, __Point3ds* points) {
  const auto wall = [&](int first, Vec3 normal, auto... corners) {
    WriteFace(points + first, normal, {PositionOf(points[corners])...});
  };
  // A slope of 0.75 gives (0.6, 0.8), which is at right angles to the hypotenuse's own direction,
  // (0.8, -0.6).
  const double angle = std::atan(double(slope));
  const Vec3 outward = {float(std::sin(angle)), float(std::cos(angle)), 0};
  wall(18, {0, -0.5f, 0.5f}, 0, 1, 10, 9);
  wall(22, {-1, 0, 0}, 2, 0, 9, 11);
  wall(26, outward, 11, 10, 1, 2);
  wall(30, {0, 1, 0}, 3, 12, 13, 4);
  wall(34, {1, 0, 0}, 5, 14, 12, 3);
  wall(38, {-outward.x, -outward.y, 0}, 5, 4, 13, 14);
}

// u is 1 at the right angle; v runs from the hole across the band and down the bevel.
void MapScale(const SetSquareSizes& sizes, __Point3ds* points) {
  const auto mapRow = [&](float v, std::initializer_list<int> indices) {
    for (const int i : indices) {
      MapPoint(points[i], 1 - (points[i].x + sizes.horizontalLeg / 2) / sizes.horizontalLeg, v);
    }
  };
  const float run = BevelWidth(sizes);
  const float drop = sizes.thickness / 4;
  const float flat = sizes.bandWidth - run;
  mapRow(kTexMarginLow, {12, 13, 16, 17});
  // 9, 10 and 15 belong to the top and 20 and 21 to the bevel, but all lie on the edge between
  // them. They share one v so that the texture runs on without a jump.
  mapRow(flat / (flat + std::sqrt(drop * drop + run * run)), {9, 10, 15, 20, 21});
  mapRow(kTexMarginHigh, {18, 19});
}

}  // namespace

bool BuildSetSquareMesh(SetSquare3DType type, const SetSquareSizes& sizes, SceneMesh& mesh,
                        const OscillationParams& oscillation) {
  mesh = {};
  const float slope = sizes.horizontalLeg == 0 ? 0 : sizes.verticalLeg / sizes.horizontalLeg;
  // Ends with success and an empty mesh, ahead of the divisions by the slope and by the horizontal
  // leg.
  if (slope == 0) return true;
  if (!AllocateMesh(kPointCount, std::size(kTriangles), mesh)) return false;
  std::ranges::copy(kTriangles, mesh.triangles.get());
  WritePlates(sizes, slope, mesh.points.get());
  WriteWalls(slope, mesh.points.get());
  MapScale(sizes, mesh.points.get());
  OscillateSetSquareNormals(PointsOf(mesh), oscillation);
  if (type == kSetSquare3DTypeSmooth) SmoothSetSquareNormals(mesh.points.get());
  return true;
}

void SmoothSetSquareNormals(__Point3ds* points) {
  BlendAcrossEdge(points, 9, 21, {9, 21, 10, 20, 15});
  for (const int i : {17, 11}) SetNormal(points[i], {-0.5f, points[i].ny, 0.5f});

  const Vec3 wall = NormalOf(points[26]);
  const Vec3 overHypotenuse = Normalized({wall.x, wall.y, 1});
  SetNormal(points[16], overHypotenuse);
  // Point 11 was leant towards the vertical leg above. Averaging keeps half of that at the corner,
  // where assigning overHypotenuse would lose it, so this must come after that loop.
  for (const int i : {10, 11}) SetNormal(points[i], 0.5f * (overHypotenuse + NormalOf(points[i])));

  SetNormal(points[14], Normalized({1 + wall.x, wall.y, 1}));
  SetNormal(points[13], Normalized({wall.x, 1 + wall.y, 1}));
  // The sum of the normals of the three faces that meet at the hole's right angle: the top, and
  // the walls that face +x and +y.
  SetNormal(points[12], Normalized({1, 1, 1}));
}

/*
 * Builds ruler, ring, protractor, set square and single-triangle meshes and compares them with
 * geometry worked out by hand. Helpers build the shapes at chosen sizes, and the Expect functions
 * check picked points and normals, or the counts and volume of a whole body. Points are addressed
 * by index, so the order in which the builders emit them is part of what is tested. For the ruler,
 * ring and set square, odd types give the faceted baseline that even types blend.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/numbers.h"
#include "render3d/protractor_mesh.h"
#include "render3d/ruler_mesh.h"
#include "render3d/set_square_mesh.h"

namespace {

constexpr OscillationParams kStill = {0, 0, 0};

// Without an explicit builder, types 1 and 2 use the simple one and higher types the double one.
SceneMesh Ruler(int type, OscillationParams wobble = kStill, decltype(&BuildFlatRulerMesh) build = nullptr) {
  SceneMesh mesh;
  if (!build) build = type <= 2 ? BuildSimpleRulerMesh : BuildDoubleRulerMesh;
  EXPECT_TRUE(build(StraightRuler3DType(type), 400, 60, 10, 20, mesh, wobble));
  return mesh;
}

// The outer wall falls by 40 over 30.
SceneMesh Ring(int type, OscillationParams wobble = kStill) {
  SceneMesh mesh;
  EXPECT_TRUE(BuildRingMesh(Ring3DType(type), 100, 50, 40, 40, mesh, wobble));
  return mesh;
}

// So does the bar's bevel.
SceneMesh Protractor(int type) {
  SceneMesh mesh;
  EXPECT_TRUE(BuildProtractorMesh(Protractor3DType(type), {{100, 50, 40, 40}, 50, 40, 60}, mesh, kStill));
  return mesh;
}

SceneMesh SetSquare(int type, SetSquareSizes sizes = {400, 300, 40, 20, 50},
                    OscillationParams wobble = kStill) {
  SceneMesh mesh;
  EXPECT_TRUE(BuildSetSquareMesh(SetSquare3DType(type), sizes, mesh, wobble));
  return mesh;
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  if (Dot(actual - expected, actual - expected) <= tolerance * tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

struct Vertex {
  int index;
  Vec3 position;
  float u = 0, v = 0;  // Both 0 when it isn't mapped.
};

void ExpectVertices(const SceneMesh& mesh, std::initializer_list<Vertex> vertices) {
  for (const auto& [index, position, u, v] : vertices) {
    const __Point3ds& point = mesh.points[index];
    EXPECT_TRUE(Near(PositionOf(point), position)) << "position of " << index;
    EXPECT_TRUE(Near({point.u, point.v, float(point.mapped)}, {u, v, float(u != 0 || v != 0)}, 1e-4f))
        << "uv of " << index;
  }
}

void ExpectNormal(const SceneMesh& mesh, std::initializer_list<int> indices, Vec3 normal) {
  for (const int index : indices)
    EXPECT_TRUE(Near(NormalOf(mesh.points[index]), normal, 1e-4f)) << "normal of " << index;
}

// A closed body whose triangles all wind outwards has its true volume from wherever that is measured.
void ExpectSolid(const SceneMesh& mesh, int points, int triangles, double volume) {
  ASSERT_EQ(mesh.pointCount, points);
  ASSERT_EQ(mesh.triangleCount, triangles);
  double sum = 0;
  for (const __Triangle3ds& triangle : std::span(mesh.triangles.get(), mesh.triangleCount)) {
    const Vec3 normal = ComputeTriangleNormal(triangle, mesh.points.get());
    // Each term is the signed volume of a tetrahedron from a shifted origin to one triangle, the
    // normal being an unscaled cross product. Over a closed body the shift cancels out; a gap or a
    // reversed triangle leaves a remainder.
    sum += Dot(normal, PositionOf(mesh.points[triangle.a]) + Vec3{311, 523, 709}) / 6;
    for (const int index : {triangle.a, triangle.b, triangle.c}) {
      EXPECT_TRUE(mesh.points[index].hasNormal);
      EXPECT_GT(Dot(normal, NormalOf(mesh.points[index])), 0) << index;
    }
  }
  EXPECT_NEAR(sum, volume, 1e-4 * volume);
}

TEST(Meshes, AreClosedAndWindOutwards) {
  // The ruler's box, less the wedges of bevel, bottom and back.
  ExpectSolid(Ruler(1), 24, 12, 400 * (600 - 45 - 75));
  // The double ruler has two bevels 6 wide: 6 * 7.5 / 2 = 22.5 at the top and 6 * 10 / 2 = 30 at
  // the bottom. The sloping back takes 60 * 2.5 / 2 = 75.
  ExpectSolid(Ruler(3), 24, 12, 400 * (600 - 22.5 - 75 - 30));
  ExpectSolid(Ruler(1, kStill, BuildFlatRulerMesh), 30, 16, 400 * (600 - 45));
  // A frustum of radii 100 and 70 less a cylinder of 50, on 72 sides.
  const double ring = 36 * std::sin(Radians(5)) * 40 * ((100 * 100 + 100 * 70 + 70 * 70) / 3.0 - 50 * 50);
  ExpectSolid(Ring(1), 584, 576, ring);
  ExpectSolid(Protractor(1), 328, 304, ring / 2 + 240 * 40 * 45);
  // The plate less its hole, and less the bevel's wedge, whose far end is cut at a slant.
  ExpectSolid(SetSquare(1), 42, 30, 20 * (60000 - 21600) - 100 * (400 - 40 / 9.0));
}

TEST(Meshes, OfNoSizeAreEmpty) {
  SceneMesh mesh;
  EXPECT_TRUE(BuildRingMesh(kRing3DTypeSimple, 0, 0, 5, 45, mesh, kStill));
  EXPECT_TRUE(BuildProtractorMesh(kProtractor3DTypeSimple, {}, mesh, kStill));
  EXPECT_FALSE(mesh.pointCount || mesh.points);
  EXPECT_FALSE(SetSquare(1, {0, 300, 40, 20, 50}).points);
  EXPECT_FALSE(SetSquare(1, {400, 0, 40, 20, 50}).points);
}

TEST(Meshes, SingleTriangleFacesTheViewer) {
  SceneMesh mesh;
  ASSERT_TRUE(BuildSingleTriangleMesh(4, mesh));
  ExpectVertices(mesh, {{0, {-2, -2, 0}}, {1, {-2, 2, 0}}, {2, {2, -2, 0}}});
  EXPECT_TRUE(Near(ComputeTriangleNormal(mesh.triangles[0], mesh.points.get()), {0, 0, 16}));
}

TEST(RulerMesh, CarriesTheScaleWhereItsTypeSays) {
  ExpectVertices(Ruler(1), {{0, {-200, -30, 5}, 0.03, 0.03},
                            {2, {200, 18, 5}, 0.99, 0.7723},
                            {5, {-200, 30, -2.5}, 0.03, 0.99},
                            {8, {-200, -30, -5}},
                            {13, {200, 30, -2.5}},
                            {17, {200, 18, 5}},
                            {23, {-200, -30, 5}}});
  ExpectVertices(Ruler(4),
                 {{0, {-200, -24, 5}, 0.03, 0.03}, {7, {200, 24, 5}, 0.99, 0.8490}, {9, {-200, -24, 5}}});
  ExpectVertices(Ruler(5),
                 {{0, {-200, -24, 5}}, {8, {-200, -30, -5}, 0.99, 0.99}, {10, {200, -24, 5}, 0.03, 0.8490}});
}

TEST(RulerMesh, EvenTypesAreSmooth) {
  for (int type = 1; type <= 6; ++type) {
    // Blends are plain averages, not rescaled to unit length: (0, 0, 1) with the bevel's (0, 0.5,
    // 0.5) gives (0, 0.25, 0.75).
    ExpectNormal(Ruler(type), {4, 7}, type % 2 ? Vec3{0, 0.5, 0.5} : Vec3{0, 0.25, 0.75});
    ExpectNormal(Ruler(type), {0, 3}, type % 2 ? Vec3{0, 0, 1} : Vec3{0, -0.5, 0.5});
  }
  ExpectNormal(Ruler(2, kStill, BuildFlatRulerMesh), {5, 6, 8, 11}, {0, 0.75, 0.25});
  const SceneMesh wobbled = Ruler(1, {3, 2, 1});
  ExpectNormal(Ruler(2, {3, 2, 1}), {1, 4},
               0.5f * (NormalOf(wobbled.points[1]) + NormalOf(wobbled.points[4])));
}

// Blocks of 146 points start at 0, 146, 292 and 438: front, back, outer wall, inner wall. Each
// holds a pair every 5 degrees, with the seam doubled, so index 36 belongs to pair 18, at 90
// degrees.
TEST(RingMesh, HasItsBlocksInOrder) {
  const SceneMesh mesh = Ring(1);
  ExpectVertices(mesh, {{36, {0, 70, 20}, 0.5, 1.85},
                        {37, {0, 50, 20}, 0.5, 1.75},
                        {182, {0, 100, -20}},
                        {329, {0, 100, -20}, 0.5, 2},
                        {437, {100, 0, -20}, 1, 1.5},
                        {475, {0, 50, -20}}});
  const int triangles[][4] = {{0, 0, 2, 1},         {1, 3, 1, 2},         {144, 146, 147, 148},
                              {145, 149, 148, 147}, {288, 294, 292, 295}, {289, 292, 293, 295},
                              {574, 582, 583, 580}, {575, 580, 583, 581}};
  for (const auto& [index, a, b, c] : triangles) {
    const __Triangle3ds& triangle = mesh.triangles[index];
    EXPECT_EQ((std::array{triangle.a, triangle.b, triangle.c}), (std::array{a, b, c})) << index;
  }
}

TEST(RingMesh, WallTakesTheFacetThatFollowsAndSmoothBlendsIt) {
  const auto facet = [](double degrees) {
    return Normalized({float(40 * std::cos(Radians(degrees))), float(40 * std::sin(Radians(degrees))),
                       float(30 * std::cos(Radians(2.5)))});
  };
  ExpectNormal(Ring(1), {294, 295}, facet(7.5));
  ExpectNormal(Ring(1), {436, 437}, facet(357.5));
  ExpectNormal(Ring(2), {0, 292}, Normalized(Vec3{0, 0, 1} + facet(2.5)));
  ExpectNormal(Ring(2), {2, 294}, Normalized(Vec3{0, 0, 3} + facet(2.5) + facet(7.5)));
}

TEST(ProtractorMesh, HasItsBarAndItsTwoBlends) {
  const SceneMesh mesh = Protractor(1);
  ExpectVertices(mesh, {{36, {0, 70, 20}, 0.5, 1.7},
                        {221, {-100, 0, -20}, 0, 1},
                        {299, {-70, 0, 20}},
                        {304, {-120, 0, 20}, 0.99, 0.03},
                        {306, {120, -30, 20}, 0.03, 0.5},
                        {311, {-120, -60, -20}, 0.99, 0.99},
                        {326, {50, 0, -20}}});
  for (int i = 0; i < 304; ++i) EXPECT_EQ(mesh.triangles[i].materialIndex, i >= 292 && i <= 295) << i;
  // Types 3 and 4 average the bevel's true normal (0, -0.8, 0.6) with the front's (0, 0, 1); types
  // 2 and 4 blend the ring. The two choices are independent.
  for (int type = 1; type <= 4; ++type) {
    ExpectNormal(Protractor(type), {308, 309}, type >= 3 ? Vec3{0, -0.4, 0.8} : Vec3{0, -0.8, 0.6});
    EXPECT_EQ(Protractor(type).points[36].nz < 1, type % 2 == 0);
  }
}

// The slanted edge moves 4 in x for every 3 in y, so 40 above the bottom it has come in from 200
// to 146.667, which is point 16.
TEST(SetSquareMesh, MatchesTheWorkedExample) {
  ExpectVertices(SetSquare(1), {{5, {-160, 70, -10}},
                                {6, {133.333, -150, -10}},
                                {7, {0, 0, -10}},
                                {8, {-200, 100, -10}},
                                {10, {186.667, -140, 10}, 0.033333, 0.728503},
                                {12, {-160, -110, 10}, 0.9, 0.03},
                                {13, {80, -110, 10}, 0.3, 0.03},
                                {14, {-160, 70, 10}},
                                {16, {146.667, -110, 10}, 0.133333, 0.03},
                                {18, {-200, -150, -10}, 1, 0.99}});
  const SceneMesh smooth = SetSquare(2);
  ExpectNormal(smooth, {9, 15, 20, 21}, {0, -0.25, 0.75});
  ExpectNormal(smooth, {17}, {-0.5, 0, 0.5});
  ExpectNormal(smooth, {16}, {0.424264, 0.565685, 0.707107});
  // Where two blended edges meet, points 10 and 11 take the plain average of both, for instance
  // (0.424264 + 0) / 2 = 0.212132.
  ExpectNormal(smooth, {10}, {0.212132, 0.157843, 0.728553});
  ExpectNormal(smooth, {11}, {-0.037868, 0.282843, 0.603553});
  // At the hole's corners the normals are added and then rescaled: (1, 0, 0) + (0.6, 0.8, 0) + (0,
  // 0, 1) = (1.6, 0.8, 1), of length 2.049.
  ExpectNormal(smooth, {14}, {0.780720, 0.390360, 0.487950});
  ExpectNormal(smooth, {13}, {0.279751, 0.839254, 0.466252});
  ExpectNormal(smooth, {12}, {0.577350, 0.577350, 0.577350});
}

TEST(SetSquareMesh, WideBandsCloseTheHoleAndGrowNoSpike) {
  // The inscribed circle's radius is (720 + 360 - 804.98) / 2 = 137.51, so a band of 137 still
  // leaves a hole and 138 closes it, drawing its corners to the origin.
  EXPECT_TRUE(Near(PositionOf(SetSquare(1, {720, 360, 137, 20, 50}).points[3]), {-223, -43, -10}));
  const SceneMesh closed = SetSquare(1, {720, 360, 138, 20, 50});
  for (const int i : {12, 13, 14, 16}) EXPECT_TRUE(Near(PositionOf(closed.points[i]), {0, 0, 10})) << i;

  const SceneMesh thin = SetSquare(1, {720, 72, 144, 36, 45});
  for (const __Point3ds& point : PointsOf(thin))
    EXPECT_TRUE(std::abs(point.x) <= 360 && std::abs(point.y) <= 36);
}

// The first six draws give these tilts, phases and rates.
TEST(Oscillation, FollowsTheSeededDraws) {
  constexpr OscillationParams kWobble = {7, 1.5f, 0.4f};
  const double draws[][3] = {{-0.27, 136, -0.085}, {0.408, 24, -0.246}};
  // Row i belongs to point i, or 9 + i on the set square. For row 0 the tilt is -0.27 * 1.5 =
  // -0.405 and the angle 7 * -0.085 * 0.4 + Radians(136) = 2.136. One table serves all three
  // meshes because each build must start the draws afresh.
  for (int i = 0; i < 2; ++i) {
    const float a = float(draws[i][0] * 1.5);
    const float g = float(7 * draws[i][2] * 0.4 + Radians(draws[i][1]));
    const auto tipped = [&](float tilt) {
      return Vec3{-std::sin(tilt) * std::sin(g), std::sin(tilt) * std::cos(g), std::cos(tilt)};
    };
    const Vec3 leaning = Normalized(tipped(a) + Vec3{a * std::cos(g), a * std::sin(g), std::cos(a)});
    // The ruler leans by a tenth of the tilt and lacks the extra term that the others add.
    ExpectNormal(Ruler(1, kWobble), {i}, tipped(a / 10));
    ExpectNormal(Ring(1, kWobble), {i}, leaning);
    ExpectNormal(SetSquare(1, {400, 300, 40, 20, 50}, kWobble), {9 + i}, leaning);
  }
  ExpectNormal(SetSquare(1, {400, 300, 40, 20, 50}, kWobble), {13}, {0, 0, 1});
}

}  // namespace

/*
 * Runs single points through the rotations, the scaling and the move, and compares position and
 * normal together with values worked out by hand, so what must stay unchanged is checked too.
 */
#include "render3d/transforms.h"

#include <gtest/gtest.h>

#include "platform/numbers.h"

namespace {

void ExpectPoint(const __Point3ds& point, std::array<float, 6> expected) {
  const std::array actual = {point.x, point.y, point.z, point.nx, point.ny, point.nz};
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "component " << i;
}

TEST(Transforms, TurnPositionsAboutTheCentreAndNormalsAboutTheOrigin) {
  const auto turned = [](auto* rotate, uint8_t hasNormal = 1) {
    __Point3ds points[] = {{.x = 1, .y = 2, .z = 3, .hasNormal = hasNormal, .nx = 4, .ny = 5, .nz = 6}};
    rotate(10, 20, float(kPi / 2), std::span(points));
    return points[0];
  };
  // (1, 2) lies (-9, -18) from the centre (10, 20); a quarter turn makes that (18, -9), hence (28,
  // 11).
  ExpectPoint(turned(RotatePointsZ), {28, 11, 3, -5, 4, 6});
  ExpectPoint(turned(RotatePointsY), {27, 2, 11, -6, 5, 4});
  ExpectPoint(turned(RotatePointsX), {1, 27, 12, 4, -6, 5});
  ExpectPoint(turned(RotatePointsX, 0), {1, 27, 12, 4, 5, 6});
}

TEST(Transforms, ScaleAndMoveLeaveNormalsAlone) {
  __Point3ds points[] = {{.x = 1, .y = 2, .z = 3, .hasNormal = 1, .nz = 1}};
  ScalePoints(-2, points);
  // In the other order x would be -2 * (1 + 10) = -22.
  TranslatePoints(10, 20, 30, points);
  ExpectPoint(points[0], {8, 16, 24, 0, 0, 1});
}

}  // namespace

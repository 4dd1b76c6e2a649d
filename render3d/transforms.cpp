/*
 * Scales, moves and turns points in place. The three rotations differ only in the two coordinates
 * they hand to RotateInPlane, which leaves the third alone. Scaling is about the origin, so doing
 * it after a translation would scale the offset as well.
 */
#include "render3d/transforms.h"

#include <cmath>

namespace {

// Pairs a coordinate with the same component of the normal, so that one loop serves all three
// planes.
struct Axis {
  float __Point3ds::*position;
  float __Point3ds::*normal;
};

constexpr Axis kX = {&__Point3ds::x, &__Point3ds::nx};
constexpr Axis kY = {&__Point3ds::y, &__Point3ds::ny};
constexpr Axis kZ = {&__Point3ds::z, &__Point3ds::nz};

void RotateInPlane(Axis p, Axis q, float centerP, float centerQ, float angle, std::span<__Point3ds> points) {
  const Rotation rotation = MakeRotation(angle);
  for (__Point3ds& point : points) {
    float dp = point.*p.position - centerP;
    float dq = point.*q.position - centerQ;
    Rotate(rotation, dp, dq);
    point.*p.position = centerP + dp;
    point.*q.position = centerQ + dq;
    // A normal is a direction, so no centre is taken off before it turns.
    if (point.hasNormal) Rotate(rotation, point.*p.normal, point.*q.normal);
  }
}

}  // namespace

Rotation MakeRotation(float angle) {
  return {float(std::cos(double(angle))), float(std::sin(double(angle)))};
}

// `turned` is held back because the second line still needs the old `first`. A quarter turn takes
// (1, 0) to (0, 1).
void Rotate(Rotation rotation, float& first, float& second) {
  const float turned = first * rotation.cosine - second * rotation.sine;
  second = first * rotation.sine + second * rotation.cosine;
  first = turned;
}

// Normals stay as they are: the same positive factor on all axes doesn't change where a face
// points.
void ScalePoints(float factor, std::span<__Point3ds> points) {
  for (__Point3ds& point : points) {
    point.x *= factor;
    point.y *= factor;
    point.z *= factor;
  }
}

void TranslatePoints(float dx, float dy, float dz, std::span<__Point3ds> points) {
  for (__Point3ds& point : points) {
    point.x += dx;
    point.y += dy;
    point.z += dz;
  }
}

void RotatePointsX(float centerY, float centerZ, float angle, std::span<__Point3ds> points) {
  RotateInPlane(kY, kZ, centerY, centerZ, angle, points);
}

void RotatePointsY(float centerX, float centerZ, float angle, std::span<__Point3ds> points) {
  RotateInPlane(kX, kZ, centerX, centerZ, angle, points);
}

void RotatePointsZ(float centerX, float centerY, float angle, std::span<__Point3ds> points) {
  RotateInPlane(kX, kY, centerX, centerY, angle, points);
}

// Moves a mesh's points in place. Angles are radians; rotations turn the normals too.
#pragma once

#include <span>

#include "render3d/scene_records.h"

void ScalePoints(float factor, std::span<__Point3ds> points);
void TranslatePoints(float dx, float dy, float dz, std::span<__Point3ds> points);

// A positive angle turns the first axis named towards the second.
void RotatePointsX(float centerY, float centerZ, float angle, std::span<__Point3ds> points);
void RotatePointsY(float centerX, float centerZ, float angle, std::span<__Point3ds> points);
void RotatePointsZ(float centerX, float centerY, float angle, std::span<__Point3ds> points);

// A rotation in a plane: worked out in double precision, applied in single.
struct Rotation {
  float cosine, sine;
};

Rotation MakeRotation(float angle);
void Rotate(Rotation rotation, float& first, float& second);

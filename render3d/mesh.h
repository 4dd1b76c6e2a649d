// What the mesh builders are made of. A body is built about the origin with its scale facing +z.
// Every builder returns false, and leaves the mesh empty, when memory has run out.
#pragma once

#include <initializer_list>
#include <span>

#include "platform/pages.h"
#include "render3d/scene_records.h"

struct SceneMesh {
  int32_t pointCount = 0;
  int32_t triangleCount = 0;
  Pages<__Triangle3ds> triangles = nullptr;
  Pages<__Point3ds> points = nullptr;
};

inline std::span<__Point3ds> PointsOf(const SceneMesh& mesh) {
  return {mesh.points.get(), size_t(mesh.pointCount)};
}

bool AllocateMesh(int pointCount, int triangleCount, SceneMesh& mesh);

// Straight scales keep this far from the edges of their texture.
constexpr float kTexMarginLow = 0.03f;
constexpr float kTexMarginHigh = 0.99f;

struct Vec3 {
  float x, y, z;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(float factor, Vec3 v) { return {factor * v.x, factor * v.y, factor * v.z}; }

// A zero vector stays as it is.
Vec3 Normalized(Vec3 v);

inline Vec3 PositionOf(const __Point3ds& point) { return {point.x, point.y, point.z}; }
inline Vec3 NormalOf(const __Point3ds& point) { return {point.nx, point.ny, point.nz}; }
void SetNormal(__Point3ds& point, Vec3 normal);
void MapPoint(__Point3ds& point, float u, float v);

// Writes the corners of one face, untextured, from `points` on.
void WriteFace(__Point3ds* points, Vec3 normal, std::initializer_list<Vec3> corners);

// Softens an edge that runs along x: all `indices` get the mean ny and nz of points `first` and `second`.
void BlendAcrossEdge(__Point3ds* points, int first, int second, std::initializer_list<int> indices);

// (b - a) x (c - a), not normalised.
Vec3 ComputeTriangleNormal(const __Triangle3ds& triangle, const __Point3ds* points);

// Gives the triangle's three points its unit normal.
void SetTriangleFaceNormal(const __Triangle3ds& triangle, __Point3ds* points);

bool BuildSingleTriangleMesh(float size, SceneMesh& mesh);

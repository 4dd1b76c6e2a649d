/*
 * Allocates meshes and fills in their points, normals and texture coordinates. A face is written
 * whole by WriteFace, and the other helpers then adjust single fields of its points, so they have
 * to run after it.
 */
#include "render3d/mesh.h"

#include <cmath>

// Assigns `mesh` only when both arrays exist; on failure it stays as the caller passed it.
bool AllocateMesh(int pointCount, int triangleCount, SceneMesh& mesh) {
  Pages<__Point3ds> points = AllocateArray<__Point3ds>(pointCount);
  Pages<__Triangle3ds> triangles = AllocateArray<__Triangle3ds>(triangleCount);
  if (!points || !triangles) return false;
  mesh = {pointCount, triangleCount, std::move(triangles), std::move(points)};
  return true;
}

Vec3 Normalized(Vec3 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return length == 0 ? v : Vec3{v.x / length, v.y / length, v.z / length};
}

void SetNormal(__Point3ds& point, Vec3 normal) {
  point.nx = normal.x;
  point.ny = normal.y;
  point.nz = normal.z;
}

void MapPoint(__Point3ds& point, float u, float v) {
  point.mapped = 1;
  point.u = u;
  point.v = v;
}

void WriteFace(__Point3ds* points, Vec3 normal, std::initializer_list<Vec3> corners) {
  for (const Vec3& corner : corners) {
    *points = {.x = corner.x, .y = corner.y, .z = corner.z, .hasNormal = 1};
    SetNormal(*points++, normal);
  }
}

// The mean is taken before anything is written, so `indices` may include `first` and `second`. It
// is not normalised, and nx stays: (0, 0, 1) and (0, 1, 0) give ny and nz of 0.5.
void BlendAcrossEdge(__Point3ds* points, int first, int second, std::initializer_list<int> indices) {
  const Vec3 mean = 0.5f * (NormalOf(points[first]) + NormalOf(points[second]));
  for (const int index : indices) {
    points[index].ny = mean.y;
    points[index].nz = mean.z;
  }
}

Vec3 ComputeTriangleNormal(const __Triangle3ds& triangle, const __Point3ds* points) {
  const Vec3 toC = PositionOf(points[triangle.c]) - PositionOf(points[triangle.b]);
  const Vec3 toA = PositionOf(points[triangle.a]) - PositionOf(points[triangle.b]);
  return {toC.y * toA.z - toA.y * toC.z, toA.x * toC.z - toC.x * toA.z, toC.x * toA.y - toC.y * toA.x};
}

// Points shared between triangles keep the normal of the last call. A triangle without area gives
// them a zero normal.
void SetTriangleFaceNormal(const __Triangle3ds& triangle, __Point3ds* points) {
  const Vec3 normal = Normalized(ComputeTriangleNormal(triangle, points));
  for (const int index : {triangle.a, triangle.b, triangle.c}) SetNormal(points[index], normal);
}

bool BuildSingleTriangleMesh(float size, SceneMesh& mesh) {
  if (!AllocateMesh(3, 1, mesh)) return false;
  const float half = size / 2;
  WriteFace(mesh.points.get(), {0, 0, 1}, {{-half, -half, 0}, {-half, half, 0}, {half, -half, 0}});
  // This order makes the computed normal agree with the written one: for size 2, (2, 0, 0) x (0,
  // 2, 0) is (0, 0, 4), which points to +z.
  mesh.triangles[0] = {0, 2, 1};
  return true;
}

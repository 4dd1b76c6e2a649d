// Whatever is drawn is a facet: a triangle of the scene, or half of the narrow strip that shows an edge.
#pragma once

#include <algorithm>

#include "prismel/scene.h"
#include "prismel/vectors.h"

struct Corner {
  double x, y, z;  // In the frame.
  const __Point3ds* point;
};

enum class FacetKind {
  kFace,
  kEdge,
  kBlind,  // Hides what lies behind it and shows nothing.
};

struct Facet {
  Corner corners[3];
  FacetKind kind;
  int material;
  Vec3 normal;  // Of unit length.
};

// A face and two facets for each of its edges.
constexpr int kMaxFacetsPerTriangle = 7;

// What the drawing mode makes of a triangle whose indices are valid. Returns their number.
int MakeFacets(const Scene& scene, const __Triangle3ds& triangle, Facet (&facets)[kMaxFacetsPerTriangle]);

// Calls `visit(facet)` for all that may touch `bounds`, always in the same order.
template <class Visit>
void ForEachFacet(const Scene& scene, const Bounds& bounds, Visit&& visit) {
  constexpr float kEdgeOverhang = 2;
  const auto overlaps = [](float a, float b, float c, int from, int to, int center) {
    return std::max({a, b, c}) > float(from) - float(center) - kEdgeOverhang &&
           std::min({a, b, c}) < float(to) - float(center) + kEdgeOverhang;
  };
  for (const __Triangle3ds& triangle : scene.triangles) {
    if (std::max({size_t(triangle.a), size_t(triangle.b), size_t(triangle.c)}) >= scene.points.size())
      continue;
    const __Point3ds& a = scene.points[triangle.a];
    const __Point3ds& b = scene.points[triangle.b];
    const __Point3ds& c = scene.points[triangle.c];
    if (!overlaps(a.y, b.y, c.y, bounds.top, bounds.bottom, scene.centerY) ||
        !overlaps(a.x, b.x, c.x, bounds.left, bounds.right, scene.centerX) ||
        size_t(triangle.materialIndex) >= scene.materials.size()) {
      continue;
    }
    Facet facets[kMaxFacetsPerTriangle];
    for (const Facet& facet : std::span(facets, MakeFacets(scene, triangle, facets))) visit(facet);
  }
}

// A quantity that changes evenly across a facet.
struct Plane {
  double atOrigin, perX, perY;

  double At(double x, double y) const { return atOrigin + perX * x + perY * y; }
};

// From the quantity's values at the three corners.
Plane FitPlane(const Facet& facet, double a, double b, double c);

// Larger is nearer.
Plane DepthPlane(const Facet& facet);

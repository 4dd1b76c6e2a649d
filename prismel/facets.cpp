#include "prismel/facets.h"

namespace {

// Without anti-aliasing only a line of exactly one pixel looks even.
constexpr double kEdgeWidth = 1.5;
constexpr double kDraftEdgeWidth = 1;

double DoubleArea(const Corner& a, const Corner& b, const Corner& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// An edge is lit as a round wire, by the side that faces the viewer most. Both faces of a shared edge draw it
// at one depth, and this way it doesn't matter which of them wins.
Vec3 WireNormal(const Corner& from, const Corner& to) {
  const Vec3 along = UnitOr({float(to.x - from.x), float(to.y - from.y), float(to.z - from.z)}, {});
  return UnitOr(Across(kToViewer, along), {});
}

// Two facets, or none for an edge that is seen end on. The strip overhangs its ends, to close the corners.
Facet* AppendEdge(const Corner& from, const Corner& to, double width, int material, Facet* out) {
  const double length = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
  if (length == 0) return out;
  const double dx = (to.x - from.x) / length * width / 2;
  const double dy = (to.y - from.y) / length * width / 2;
  const auto corner = [&](const Corner& end, double along, double across) {
    return Corner{end.x + along * dx - across * dy, end.y + along * dy + across * dx, end.z, end.point};
  };
  const Vec3 normal = WireNormal(from, to);
  for (const Corner& third : {corner(from, -1, 1), corner(to, 1, -1)}) {
    *out++ = {{corner(from, -1, -1), corner(to, 1, 1), third}, FacetKind::kEdge, material, normal};
  }
  return out;
}

}  // namespace

int MakeFacets(const Scene& scene, const __Triangle3ds& triangle, Facet (&facets)[kMaxFacetsPerTriangle]) {
  const auto corner = [&](int index) {
    const __Point3ds& point = scene.points[index];
    return Corner{double(point.x) + scene.centerX, double(point.y) + scene.centerY, point.z, &point};
  };
  const Corner a = corner(triangle.a);
  const Corner b = corner(triangle.b);
  const Corner c = corner(triangle.c);
  const double nz = DoubleArea(a, b, c);
  if (!(nz > 0) && scene.mode != kRasterDrawModeLine) return 0;
  const double nx = (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y);
  const double ny = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
  const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (!(length > 0 && length < INFINITY)) return 0;

  const bool showsEdges = scene.mode == kRasterDrawModeLine || scene.mode == kRasterDrawModeWire;
  const Facet face = {{a, b, c},
                      showsEdges ? FacetKind::kBlind : FacetKind::kFace,
                      triangle.materialIndex,
                      {float(nx / length), float(ny / length), float(nz / length)}};
  Facet* out = facets;
  if (scene.mode != kRasterDrawModeLine) *out++ = face;
  for (int i = 0; showsEdges && i < 3; ++i) {
    out = AppendEdge(face.corners[i], face.corners[(i + 1) % 3],
                     scene.highQuality ? kEdgeWidth : kDraftEdgeWidth, face.material, out);
  }
  return int(out - facets);
}

Plane FitPlane(const Facet& facet, double a, double b, double c) {
  const auto& [p, q, r] = facet.corners;
  const double area = DoubleArea(p, q, r);
  const double perX = ((b - a) * (r.y - p.y) - (c - a) * (q.y - p.y)) / area;
  const double perY = ((c - a) * (q.x - p.x) - (b - a) * (r.x - p.x)) / area;
  return {a - perX * p.x - perY * p.y, perX, perY};
}

Plane DepthPlane(const Facet& facet) {
  Plane depth = FitPlane(facet, facet.corners[0].z, facet.corners[1].z, facet.corners[2].z);
  // Set back by as much as it can rise under the strip of an edge, so that it never hides its own edges.
  if (facet.kind == FacetKind::kBlind) {
    depth.atOrigin -= 0.1 + kEdgeWidth * (std::abs(depth.perX) + std::abs(depth.perY));
  }
  return depth;
}

// A half ring at y >= 0 that stands on a bar at y <= 0.
#pragma once

#include "render3d/ring_mesh.h"

enum Protractor3DType : uint8_t {
  kProtractor3DTypeSimple = 1,
  kProtractor3DTypeSmooth,   // The arc's edge is blended,
  kProtractor3DTypeSmooth1,  // the bar's,
  kProtractor3DTypeSmooth2,  // or both.
};

constexpr int kProtractorPositions = 37;

struct ProtractorSizes {
  RingSizes ring;
  float bevelBase;  // The percentage of the bar's width that slants.
  float base;       // How far the bar overhangs, both ends together, in percent of the radius.
  float baseWidth;
};

// The bar's top and bevel have material 1. An outer radius of 0 builds nothing.
bool BuildProtractorMesh(Protractor3DType type, const ProtractorSizes& sizes, SceneMesh& mesh,
                         const OscillationParams& oscillation);

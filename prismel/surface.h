// All that is needed to shade one facet, gathered once.
#pragma once

#include "prismel/facets.h"
#include "prismel/image.h"
#include "prismel/lighting.h"

// Absent when its image has no pixels.
struct Map {
  Image image;
  float strength = 0;
  Footprint footprint = {};
};

// The normal picks the place in a reflection map. The place in the frame shifts it, as it would for a viewer
// at some distance: without that, a flat face would mirror one flat colour.
constexpr float kNormalReach = 0.35f;
constexpr float kFrameReach = 0.5f;

struct Glass {
  Map behind;        // Absent when the material is no glass.
  float shift = 0;   // Pixels of displacement for a normal that lies flat in the picture.
  float bend = 0;    // How much more than that the steep faces get.
  float spread = 0;  // How much more than green blue gets, and red less.
  Rgba tint = {};
};

constexpr int kLongestRun = 128;

struct Surface {
  Lighting lighting;
  Vec2 center;                   // Of the scene, in the frame.
  float placePerPixel = 0;       // At 0 the whole facet is lit as the centre is.
  int longestRun = kLongestRun;  // Over so many pixels of a row, the light changes as good as evenly.
  float opacity = 1;
  // The share of the destination that it takes away. That is its opacity, except for glass, which replaces
  // the destination by what it shows of the source.
  float hides = 1;

  Plane normal[3] = {};  // Its x, y and z; not of unit length.

  // Texture coordinates are shifted by whole repeats to start at or above 0, and never reach `uvLimit`.
  Plane u = {}, v = {};
  Vec2 uvLimit = {};
  Vec3 towardsU = {}, towardsV = {};  // Along the surface; of unit length.

  Map scale = {}, bump = {}, reflection = {};
  Glass glass = {};
  Vec2 frameSize = {};
};

Surface MakeSurface(const Scene& scene, const Facet& facet);

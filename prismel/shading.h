#pragma once

#include "prismel/surface.h"

// What a surface puts into a pixel.
struct Fragment {
  Rgba color;
  // The share of the destination that it takes away. That is its alpha, except for glass, which replaces the
  // destination by what it shows of the source.
  float hides;
};

constexpr int kLongestRun = 64;

// Shades the points (x, y), (x + 1, y) and so on, kLongestRun at most, which lie inside the facet.
void ShadeRun(const Surface& surface, double x, double y, std::span<Fragment> fragments);

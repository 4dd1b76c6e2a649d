#pragma once

#include "prismel/surface.h"

// Shades the points (x, y), (x + 1, y) and so on, which lie inside the facet: its longest run at most.
void ShadeRun(const Surface& surface, double x, double y, std::span<Rgba> colors);

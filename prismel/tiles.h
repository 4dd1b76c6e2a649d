#pragma once

#include "prismel/scene.h"

// Draws the scene tile by tile, in memory of a fixed size. In each tile it first settles which facet every
// sample shows, and then shades every pixel once for each facet that it shows.
void DrawScene(const Scene& scene);

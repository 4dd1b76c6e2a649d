// Pixel buffers as awkward as a host may make them: with padded rows, and garbage wherever nothing was set.
#pragma once

#include <array>
#include <vector>

#include "platform/host_api.h"

struct Size {
  int width, height;
};

// Alpha, red, green and blue; straight alpha.
using Pixel = std::array<uint16_t, 4>;

struct World {
  Size size = {};
  bool deep = false;
  int rowBytes = 0;
  std::vector<uint8_t> bytes = {};  // With a guard before and after the rows.
};

// Both throw when it is too large.
World MakeGarbageWorld(Size size, bool deep);
World MakeClearWorld(Size size, bool deep);

// The record that a plug-in is handed; all zero for a world without pixels.
PF_EffectWorld RecordOf(const World& world);

bool AreGuardsIntact(const World& world);

inline int FullValue(const World& world) { return world.deep ? int{PF_MAX_CHAN16} : int{PF_MAX_CHAN8}; }

Pixel PixelAt(const World& world, int x, int y);
void SetPixel(World& world, int x, int y, const Pixel& pixel);

// Rounded down, but never to nothing.
Size Divide(Size size, int divisor);

// Averages blocks of `divisor` x `divisor` pixels.
World Downsample(const World& world, int divisor);

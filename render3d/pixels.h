// Pixels between the host's layout and Prismel's. Channel values are never premultiplied.
//
//   world    alpha, red, green, blue   rows `stride` channels apart
//   frame    red, green, blue, alpha   packed rows
//   texture  blue, green, red, alpha   packed rows
#pragma once

#include "platform/pages.h"

using PixelBuffer = Pages<uint8_t>;

struct WorldView {
  void* pixels;
  int width, height;
  int stride;
  bool deep;
};

// Packed and transparent black; null as with AllocateRows.
PixelBuffer AllocatePixels(int width, int height, bool deep, int64_t maxBytes = kMaxBufferBytes);

// Frames and textures have the depth of __GetDeep, and a world is read at its own. An empty destination is
// allocated first; false when that fails. A packed world of the same depth may become a texture in place.
bool ConvertWorldToTexture(PixelBuffer& texture, const WorldView& world);

// The frame is `width` x `height`, and takes what the world has of that.
bool ConvertWorldToFrame(PixelBuffer& frame, int width, int height, const WorldView& world);

void ConvertFrameToWorld(const WorldView& world, uint8_t* frame);

// Copies where the two overlap.
void CopyWorldPixels(const WorldView& destination, const WorldView& source);

// A softened 8-bit relief of wherever the texture has any alpha. Null when memory has run out.
PixelBuffer MakeBumpMap(const uint8_t* texture, int width, int height);

constexpr int kCheckerSize = 30;

// For packed 4-byte pixels. The top left square is all 0, its neighbours all 255.
void FillCheckerboard(uint8_t* buffer, int width, int height);

// CopyWorldPixels for 4-byte pixels; pitches are bytes.
void CopyPixelsClipped(uint8_t* destination, int width, int height, int pitch, uint8_t* source,
                       int sourceWidth, int sourceHeight, int sourcePitch);

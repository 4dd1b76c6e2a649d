// From a character's monochrome bitmap to pixels of the target.
#pragma once

#include <algorithm>

#include "platform/color.h"
#include "scale/glyph_gdi.h"
#include "scale/state.h"

// In high quality a target pixel is a cell of 4 x 4 bitmap pixels.
constexpr int kGlyphSupersample = 4;

// The size of a bitmap, in pixels or in cells, and the target pixel on which its top left corner lands.
struct GlyphArea {
  int width, height;
  int posX, posY;
};

// The bitmap pixels that land inside the target when `scale` of them go to one of its pixels.
PixelRect VisiblePart(const GlyphArea& area, const ScaleTarget& target, int scale);

// Both composite the bitmap selected in `dc`, and leave the glyph out when memory has run out.
void CompositeSupersampledGlyph(HDC dc, const GlyphArea& bitmap, const ScaleTarget& target, ByteColor color);
void CompositeDraftGlyph(const ScaleTarget& target, HDC dc, const GlyphArea& box, int bitmapWidth,
                         ByteColor color);

// Must have run before the first high-quality glyph.
void BuildNibbleCountTable();

// The mask has a bit for each bitmap pixel, the leftmost in a byte's lowest bit.
void SetMaskBit(int x, int y, uint8_t* mask, int rowBytes, int rows);

// The coverage has a nibble for each cell, the left of a pair in the low one: its ink pixels, 15 at most.
void DownsampleMask4x4(int cellColumns, int cellRows, int rowBytes, const uint8_t* mask, uint8_t* coverage);

// The last two rows of cells and the last one or two columns are margin and are left out. So is a pair of
// cells whose left one lies outside the target.
void CompositeGlyphCoverage(const GlyphArea& cells, int rowBytes, const uint8_t* coverage,
                            const ScaleTarget& target, ByteColor color);

template <class Channel>
constexpr int ByteToChannel(int value) {
  return (value * kFullValue<Channel> + (sizeof(Channel) == 1 ? 0 : 128)) / 255;
}

// `coverage` runs from 0 to 255; `color` is red, green and blue in the target's own range.
template <class Channel>
void BlendGlyphPixel(Channel* pixel, int coverage, const int (&color)[3]) {
  constexpr int kFull = kFullValue<Channel>;
  const int alpha = ByteToChannel<Channel>(coverage);
  const bool outright = pixel[0] == 0 || alpha >= kFull || gGlyphSolidColor;
  const float share = float(alpha) / kFull;
  pixel[0] = Channel(std::min(pixel[0] + alpha, kFull));
  for (int i = 0; i < 3; ++i) {
    const float mixed = float(pixel[i + 1]) * (1 - share) + float(color[i]) * share;
    pixel[i + 1] = Channel(outright ? color[i] : std::min(int(mixed), kFull));
  }
}

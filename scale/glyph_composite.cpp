/*
 * Turns the ink of a monochrome bitmap into blended pixels of the target. The high-quality path
 * packs the ink into a bit mask, counts it in cells of 4 x 4 by table and blends the counts as
 * coverage; the draft path blends each ink pixel at full strength. Clipping happens before
 * blending, and the blender itself checks no bounds. The mask and coverage pointers are globals,
 * so two high-quality calls must not overlap in time.
 */
#include "scale/glyph_composite.h"

namespace {

constexpr uint8_t kNibblePopCount[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// The set bits of a byte's two nibbles, one count to a byte, so that one addition serves two cells.
uint16_t gNibblePairCount[256];

// Valid during one call of CompositeSupersampledGlyph.
uint8_t* gGlyphMaskBits;
uint8_t* gGlyphCoverage;

// Calls `body` with a function that blends `color` into pixel (x, y) with a coverage from 0 to 255.
template <class Body>
void WithBlender(const ScaleTarget& target, ByteColor color, Body&& body) {
  WithChannelType(gScaleDeepPixels, [&]<class Channel>(Channel) {
    const int channels[3] = {ByteToChannel<Channel>(color.red), ByteToChannel<Channel>(color.green),
                             ByteToChannel<Channel>(color.blue)};
    body([&](int x, int y, int coverage) {
      // The stride counts channels, not bytes, as it is added to a typed pointer.
      Channel* pixel = static_cast<Channel*>(target.buffer) + y * target.stride + kChannelsPerPixel * x;
      // BlendGlyphPixel overwrites the colour of a pixel whose alpha is 0, so without this test
      // cells that hold no ink would recolour transparent pixels.
      if (coverage != 0) BlendGlyphPixel(pixel, coverage, channels);
    });
  });
}

template <class Visit>
void ForEachInkPixel(const InkBitmap& ink, const PixelRect& rect, Visit&& visit) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (ink.IsInk(x, y)) visit(x, y);
    }
  }
}

}  // namespace

// With a scale of 4, a bitmap 40 wide at posX -3 on a target 100 wide gives left 12 and right
// min(412, 40) = 40. A glyph wholly outside gets equal edges: at posX 120 both are 0, at posX -20
// both are 40. The product is taken in 64 bits so that a far-off position can't overflow.
PixelRect VisiblePart(const GlyphArea& area, const ScaleTarget& target, int scale) {
  const auto toBitmap = [&](int offset, int size) {
    return int(std::max<int64_t>(std::min<int64_t>(int64_t{offset} * scale, size), 0));
  };
  return {toBitmap(-area.posX, area.width), toBitmap(-area.posY, area.height),
          toBitmap(target.width - area.posX, area.width), toBitmap(target.height - area.posY, area.height)};
}

void CompositeSupersampledGlyph(HDC dc, const GlyphArea& bitmap, const ScaleTarget& target, ByteColor color) {
  const GlyphArea cells = {bitmap.width / kGlyphSupersample, bitmap.height / kGlyphSupersample, bitmap.posX,
                           bitmap.posY};
  const int rowBytes = (cells.width + 1) / 2;
  const int maskRows = kGlyphSupersample * cells.height;
  const PixelRect visible = VisiblePart(bitmap, target, kGlyphSupersample);
  const InkBitmap ink = ReadInk(dc, bitmap.width, visible.bottom);
  // One block holds the mask and, behind it, the coverage. A byte stands for two cells in either,
  // 8 bits of one mask line or 2 nibbles, so both have the same row length. The mask has to start
  // out as zeros, since SetMaskBit only adds bits.
  const Pages<uint8_t> storage = AllocateRows<uint8_t>(maskRows + cells.height, rowBytes);
  if (!ink.bits || !storage) return;
  gGlyphMaskBits = storage.get();
  gGlyphCoverage = gGlyphMaskBits + maskRows * rowBytes;

  ForEachInkPixel(ink, visible, [&](int x, int y) { SetMaskBit(x, y, gGlyphMaskBits, rowBytes, maskRows); });
  DownsampleMask4x4(cells.width, cells.height, rowBytes, gGlyphMaskBits, gGlyphCoverage);
  CompositeGlyphCoverage(cells, rowBytes, gGlyphCoverage, target, color);
}

void CompositeDraftGlyph(const ScaleTarget& target, HDC dc, const GlyphArea& box, int bitmapWidth,
                         ByteColor color) {
  const PixelRect visible = VisiblePart(box, target, 1);
  // Takes the bitmap's full width, margin included, because the length of its rows depends on it;
  // box.width is smaller.
  const InkBitmap ink = ReadInk(dc, bitmapWidth, visible.bottom);
  if (!ink.bits) return;
  WithBlender(target, color, [&](auto blend) {
    ForEachInkPixel(ink, visible, [&](int x, int y) { blend(box.posX + x, box.posY + y, 255); });
  });
}

void BuildNibbleCountTable() {
  for (int byte = 0; byte < 256; ++byte) {
    // Byte 0xF1 gives 0x0401: 4 bits in the high nibble and 1 in the low one.
    gNibblePairCount[byte] = uint16_t(kNibblePopCount[byte >> 4] << 8 | kNibblePopCount[byte & 15]);
  }
}

void SetMaskBit(int x, int y, uint8_t* mask, int rowBytes, int rows) {
  // x = 10 is bit 2 of byte 1. Pixels beyond the last whole cell, left over when the bitmap's size
  // is no multiple of 4, can fall outside the mask and are dropped.
  if (x >= 0 && x / 8 < rowBytes && y >= 0 && y < rows) mask[y * rowBytes + x / 8] |= uint8_t(1 << x % 8);
}

void DownsampleMask4x4(int cellColumns, int cellRows, int rowBytes, const uint8_t* mask, uint8_t* coverage) {
  for (int row = 0; row < cellRows; ++row) {
    for (int i = 0; 2 * i < cellColumns; ++i) {
      int counts = 0;
      for (int line = 0; line < kGlyphSupersample; ++line) {
        counts += gNibblePairCount[mask[(kGlyphSupersample * row + line) * rowBytes + i]];
      }
      // A full left cell and 3 pixels in the right one add up to 0x0310. This makes it 0x030F,
      // which the next line packs into 0x3F.
      counts -= (counts & 0x1010) >> 4;  // 16 doesn't fit a nibble.
      coverage[row * rowBytes + i] = uint8_t(counts >> 4 | (counts & 15));
    }
  }
}

void CompositeGlyphCoverage(const GlyphArea& cells, int rowBytes, const uint8_t* coverage,
                            const ScaleTarget& target, ByteColor color) {
  // 15 * 17 = 255, so a full nibble becomes full coverage.
  constexpr int kNibbleToByte = 17;
  const PixelRect visible =
      VisiblePart({cells.width - 2, cells.height - 2, cells.posX, cells.posY}, target, 1);
  WithBlender(target, color, [&](auto blend) {
    for (int row = visible.top; row < visible.bottom; ++row) {
      // Rounds up to the first pair whose left cell is visible: from left = 3 it starts at cell 4.
      // The pair's right cell may still lie past the target's edge, hence the test below.
      for (int i = (visible.left + 1) / 2; 2 * i < visible.right; ++i) {
        const int pair = coverage[row * rowBytes + i];
        const int x = cells.posX + 2 * i;
        blend(x, cells.posY + row, kNibbleToByte * (pair & 15));
        if (x + 1 < target.width) blend(x + 1, cells.posY + row, kNibbleToByte * (pair >> 4));
      }
    }
  });
}

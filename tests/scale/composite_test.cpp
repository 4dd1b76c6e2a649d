/*
 * Follows a glyph from a mask of single bits to the target. DownsampleMask4x4 turns 4 x 4 bits
 * into a nibble of coverage, CompositeGlyphCoverage puts the nibbles on a canvas, and
 * BlendGlyphPixel mixes one pixel. The nibble count table is built before the downsampling.
 */
#include "scale/glyph_composite.h"
#include "tests/support/canvas.h"

namespace {

TEST(GlyphCoverage, CountsTheInkOfEachCell) {
  constexpr int kInkPixels[] = {1, 16, 15, 0};
  uint8_t mask[4 * 2] = {};
  for (int cell = 0; cell < 4; ++cell) {
    for (int i = 0; i < kInkPixels[cell]; ++i) SetMaskBit(4 * cell + i % 4, i / 4, mask, 2, 4);
  }
  // All four lie outside. Stored by offset alone, (16, 0) would land in row 1 and add ink to cell
  // 0.
  for (const auto& [x, y] : {std::pair{16, 0}, {-1, 1}, {12, 4}, {12, -1}}) SetMaskBit(x, y, mask, 2, 4);
  uint8_t coverage[2];
  BuildNibbleCountTable();
  DownsampleMask4x4(4, 1, 2, mask, coverage);
  // The low nibble is the left cell. 16 set bits are held at 15, the most a nibble can store.
  EXPECT_EQ(coverage[0], 0xF1);
  EXPECT_EQ(coverage[1], 0x0F);
}

TEST(GlyphCoverage, LeavesOutTheMarginAndPairsThatStartOutside) {
  const auto alphas = [](int posX, int columns) {
    const std::vector<uint8_t> coverage(3 * 3, 0xF1);
    const Canvas canvas({5, 2}, true, true);
    CompositeGlyphCoverage({columns, 3, posX, 0}, 3, coverage.data(), canvas.target, {255, 0, 0});
    EXPECT_EQ(ExtentOf(canvas.world).bottom, 0);
    return std::array{canvas.Alpha(0, 0), canvas.Alpha(1, 0), canvas.Alpha(2, 0), canvas.Alpha(3, 0),
                      canvas.Alpha(4, 0)};
  };
  // A nibble of 1 is 32768 / 15 = 2185, and the last two columns stay blank.
  EXPECT_EQ(alphas(0, 6), (std::array{2185, 32768, 2185, 32768, 0}));
  EXPECT_EQ(alphas(0, 5), (std::array{2185, 32768, 2185, 32768, 0}));
  // The pair that starts at -1 goes as a whole, so its second half is missing from column 0.
  EXPECT_EQ(alphas(-1, 6), (std::array{0, 2185, 32768, 0, 0}));
  EXPECT_EQ(alphas(4, 6), (std::array{0, 0, 0, 0, 2185}));
}

TEST(GlyphCoverage, BlendsOverLinesButNotOverEmptyPixels) {
  using Bytes = std::array<uint8_t, 4>;
  const auto blend = [](Bytes pixel, int coverage, bool solid) {
    gGlyphSolidColor = solid;
    BlendGlyphPixel(pixel.data(), coverage, {200, 0, 0});
    return pixel;
  };
  EXPECT_EQ(blend({100, 0, 100, 0}, 68, false), (Bytes{168, 53, 73, 0}));  // 68 / 255 of the way.
  EXPECT_EQ(blend({200, 0, 100, 0}, 68, true), (Bytes{255, 200, 0, 0}));
  EXPECT_EQ(blend({0, 9, 100, 9}, 68, false), (Bytes{68, 200, 0, 0}));
  EXPECT_EQ(blend({100, 9, 100, 9}, 255, false), (Bytes{255, 200, 0, 0}));
}

}  // namespace

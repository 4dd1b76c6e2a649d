/*
 * Compares PNG files with worlds in memory at both depths, first a stored file and then one that
 * is written here and read back.
 */
#include "host/png.h"

#include "tests/support/plugins.h"

TEST(Png, ReadsAnotherProgramsFileAtBothDepths) {
  for (const bool deep : {false, true}) {
    EXPECT_TRUE(PixelsOf(ReadPng(TESTS_FOLDER "/support/layer.png", deep)) == PixelsOf(SampleLayer(deep)));
  }
}

TEST(Png, KeepsEveryBitOfWhatItWrites) {
  const std::filesystem::path path = "png_test.png";
  for (const bool deep : {false, true}) {
    World world = SampleLayer(deep);
    SetPixel(world, 0, 0, {1, 2, 3, uint16_t(FullValue(world) - 1)});
    WritePng(path, world);
    EXPECT_TRUE(PixelsOf(ReadPng(path, deep)) == PixelsOf(world));
  }
  // The loop ends with the 16-bit file, so this also checks its reduction to 8 bits.
  EXPECT_EQ(PixelAt(ReadPng(path, false), 1, 1), (Pixel{255, 7, 11, 200}));
  std::filesystem::remove(path);
}

/*
 * Exercises loading, failed reloading and repeated unloading of the rasteriser library, then the
 * exact buffer size its path needs.
 */
#include "render3d/loader.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(Loader, LoadsOnceAndFreesOnce) {
  char folder[1024] = DIST_FOLDER "/";
  EXPECT_EQ(reinterpret_cast<void*>(LoadRasteriser(folder)),
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("Prismel.dll"), "__RasterScene")));
  ASSERT_TRUE(gRasterSceneProc);

  char elsewhere[32] = "C:\\nowhere\\";
  EXPECT_FALSE(LoadRasteriser(elsewhere));
  EXPECT_TRUE(gRasterSceneProc);

  UnloadRasteriser();
  EXPECT_FALSE(gRasteriserModule || gRasterSceneProc);
  UnloadRasteriser();
  EXPECT_TRUE(GetModuleHandleA("Prismel.dll"));  // This program's own import.
}

TEST(Loader, StaysWithinItsBuffer) {
  char buffer[16] = "C:\\";
  // Three characters of folder, eleven of file name and a terminator need 15, so 14 fails and the
  // buffer keeps its folder.
  EXPECT_FALSE(LoadRasteriser({buffer, 14}));
  EXPECT_STREQ(buffer, "C:\\");
  EXPECT_FALSE(LoadRasteriser({buffer, 2}));
  LoadRasteriser({buffer, 15});
  EXPECT_STREQ(buffer, "C:\\Prismel.dll");
}

// Through the real GDI, but with no reliance on one font's pixels.

#include "scale/glyph.h"

#include <windows.h>

#include "scale/glyph_composite.h"
#include "tests/support/canvas.h"
#include "tests/support/imports.h"
#include "tests/support/ledger.h"

namespace {

// In high quality the font is four times the size, since 4 x 4 mask bits make one pixel; draft
// takes the size as it is. The count table must be ready before DrawGlyph shrinks a mask.
World Glyph(char character, float angle, bool highQuality = true, Point anchor = {30, 50}, int size = 40) {
  const Canvas canvas({100, 100}, highQuality);
  BuildNibbleCountTable();
  const OwnedFont font = CreateNumeralFont(highQuality ? 4 * size : size);
  EXPECT_TRUE(DrawGlyph(font.get(), character, {255, 0, 0}, canvas.target, 14, anchor, angle));
  return canvas.world;
}

// How often a line through the middle of the ink meets it.
int StrokesDown(const World& world) {
  const Extent ink = NumeralsOf(world);
  const auto inked = [&](int y) { return PixelAt(world, (ink.left + ink.right) / 2, y)[0] > 127; };
  int strokes = 0;
  // A stroke counts where ink begins below a blank pixel, so its thickness makes no difference. An
  // 8 gives 3; with its holes filled it would give 1.
  for (int y = ink.top; y <= ink.bottom; ++y) strokes += inked(y) && !inked(y - 1);
  return strokes;
}

TEST(Glyphs, KeepAllTheirFiguresAndHoles) {
  for (const bool highQuality : {true, false}) {
    for (const auto& [character, strokes] : {std::pair{'0', 2}, {'8', 3}, {'I', 1}, {'.', 1}, {'-', 1}}) {
      EXPECT_EQ(StrokesDown(Glyph(character, 0, highQuality)), strokes) << character << highQuality;
    }
  }
  EXPECT_EQ(ExtentOf(Glyph(' ', 0)).count, 0);
  EXPECT_EQ(MeasureCharAdvance('\0', CreateNumeralFont(40).get()), 0);
}

TEST(Glyphs, StandOnTheBaselineAndTurnClockwise) {
  for (const bool highQuality : {true, false}) {
    const Extent upright = NumeralsOf(Glyph('L', 0, highQuality));
    EXPECT_NEAR(upright.left, 30, 1);
    // The bottom row is inclusive, so the baseline is the edge one further down.
    EXPECT_NEAR(upright.bottom + 1, 50 + 9, 1);

    const World world = Glyph('L', 90, highQuality);
    const Extent turned = NumeralsOf(world);
    EXPECT_NEAR(turned.left, 30, 1);
    EXPECT_NEAR(turned.right - turned.left, upright.bottom - upright.top, 1);
    EXPECT_EQ(PixelAt(world, turned.left + 1, turned.top + 1)[0], 255);  // Where the corner has gone.
    // Turned clockwise, the foot runs down from the corner and the stem to the right, so this end
    // is blank. A turn the other way would put the corner here.
    EXPECT_EQ(PixelAt(world, turned.right - 1, turned.bottom - 1)[0], 0);
  }
}

TEST(Glyphs, AreWholeAtEverySubPixelOffset) {
  for (const float angle : {0.0f, 90.0f, 200.0f}) {
    std::vector<int> amounts;
    for (int i = 0; i < 4; ++i) {
      int ink = 0;
      // Quarters of a pixel are single steps of the 4 x 4 mask. Rounding may change the ink a
      // little, but an edge cut off at one offset shows as a smaller sum.
      const float fraction = float(i) / 4;
      for (const Pixel& p : PixelsOf(Glyph('2', angle, true, {30 + fraction, 50 + fraction}, 10)))
        ink += p[0];
      amounts.push_back(ink);
    }
    EXPECT_GT(std::ranges::min(amounts), 0.97 * std::ranges::max(amounts)) << angle;
  }
}

TEST(Glyphs, DoNotVanishWhenSmallInDraft) {
  for (const char character : {'I', '.', '-', '1'}) {
    for (int size = 6; size <= 12; ++size) {
      for (const float angle : {0.0f, 90.0f, 270.0f})
        EXPECT_GT(ExtentOf(Glyph(character, angle, false, {30, 50}, size)).count, 0)
            << character << size << " at " << angle;
    }
  }
}

TEST(Glyphs, PointAndMinusKeepTheirPlaceWhenTurned) {
  // Turned by a quarter, the baseline is on the left and the text begins at the top.
  const Extent digit = NumeralsOf(Glyph('0', 90));
  const Extent point = NumeralsOf(Glyph('.', 90));
  const Extent minus = NumeralsOf(Glyph('-', 90));
  EXPECT_NEAR(point.left, digit.left, 1);
  EXPECT_LT(point.bottom, (digit.top + digit.bottom) / 2);
  EXPECT_NEAR(minus.top, digit.top, 1);
  // Height above the baseline has turned into distance to the right.
  EXPECT_GT(minus.left, digit.left + 4);
}

TEST(Glyphs, ClippedByTheTargetKeepTheirPixels) {
  const World whole = Glyph('8', 30);
  const World clipped = Glyph('8', 30, true, {90, 10});
  // The second anchor is 60 to the right and 40 up, so (61, 1) here is (1, 41) there. The loop
  // covers the 40 x 60 pixels that both pictures show.
  for (int i = 0; i < 40 * 60; ++i)
    ASSERT_EQ(PixelAt(clipped, 60 + i % 40, i / 40), PixelAt(whole, i % 40, 40 + i / 40));
  EXPECT_EQ(ExtentOf(clipped).top, 0);
}

TEST(Glyphs, AreLeftOutWhenAnyBufferFails) {
  const OwnedFont font = CreateNumeralFont(80);
  for (const auto& [highQuality, buffers] : {std::pair{true, 5}, {false, 4}}) {
    for (int failing = 1; failing <= buffers; ++failing) {
      const Canvas canvas({60, 60}, highQuality);
      // The font and the canvas exist already, so the counts below are for DrawGlyph alone.
      // Whichever buffer fails, it must give back the others and draw nothing, not part of a
      // glyph.
      OpenLedger();
      gLedger.failingAllocation = failing;
      DrawGlyph(font.get(), '8', {255, 0, 0}, canvas.target, 14, {20, 30}, 0);
      EXPECT_EQ(ExtentOf(canvas.world).count, 0) << failing;
      EXPECT_EQ(gLedger.pagesOut, 0);
      EXPECT_EQ(gLedger.objectsOut, 0);
    }
  }
  OpenLedger();
}

// Otherwise Windows, though not Wine, puts a box in front of the character's figures.
TEST(Glyphs, AreReadWithoutTheirBackground) {
  const OwnedFont font = CreateNumeralFont(80);
  const MemoryContext context = CreateGlyphContext(font.get());
  EXPECT_GT(ReadGlyphPath(context.dc.get(), '8').count, 0);
  EXPECT_EQ(GetBkMode(context.dc.get()), TRANSPARENT);
}

// GetVersion holds the major version in the low byte, 4, and the minor in the next, 0x0A or 10.
// The set top bit marks the Windows 95 family.
DWORD WINAPI Windows98Version() { return 0xC0000A04; }

TEST(Glyphs, AreTheSameOnTheWindows95Family) {
  const World withPolyDraw = Glyph('8', 25);
  const auto realVersion = ReplaceImport(nullptr, "GetVersion", Windows98Version);
  // With a null import a call to PolyDraw would crash, so an equal picture also shows that it was
  // not used.
  const auto realPolyDraw = ReplaceImport<decltype(PolyDraw)>(nullptr, "PolyDraw", nullptr);
  EXPECT_TRUE(Glyph('8', 25).bytes == withPolyDraw.bytes);

  // A closed figure gets a line back to its start; an open one is closed by the next move on request.
  const MemoryContext context = CreateGlyphContext(nullptr);
  // Five points go in and six come out: the second figure is closed and gains (20, 20) at its end,
  // while the first is open and only has its last line marked.
  const PathPoint points[] = {{0, 0}, {9, 0}, {20, 20}, {29, 20}, {29, 29}};
  const uint8_t types[] = {kPathMove, kPathLine, kPathMove, kPathLine, kPathLine | kPathClose};
  BeginPath(context.dc.get());
  EXPECT_TRUE(PolyDrawCompat(context.dc.get(), points, types, 5, true));
  EndPath(context.dc.get());
  POINT path[6];
  BYTE pathTypes[6];
  EXPECT_EQ(GetPath(context.dc.get(), path, pathTypes, 6), 6);
  EXPECT_EQ(pathTypes[1], PT_LINETO | PT_CLOSEFIGURE);
  EXPECT_EQ(path[5].y, 20);
  EXPECT_FALSE(PolyDrawCompat(nullptr, points, types, 5, true));

  // The checks above are all EXPECT and do not leave the test early, so the imports are restored
  // for the tests that follow.
  ReplaceImport(nullptr, "GetVersion", realVersion);
  ReplaceImport(nullptr, "PolyDraw", realPolyDraw);
}

}  // namespace

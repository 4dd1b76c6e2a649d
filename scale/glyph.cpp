#include "scale/glyph.h"

#include "platform/numbers.h"
#include "scale/glyph_composite.h"
#include "scale/glyph_outline.h"

namespace {

constexpr int kBaselineLift = 5;
constexpr int kDraftMargin = 3;
constexpr int kSupersampledMargin = 16;

// A sub-pixel offset reaches two cells either way, and would push ink off the bitmap or into the margin that
// is never composited. This much more room on every side keeps the glyph whole without moving it.
constexpr int kGuardCells = 2;
constexpr int kGuard = kGuardCells * kGlyphSupersample;

struct Placement {
  GlyphArea area;  // The part of the bitmap that is composited.
  int bitmapWidth, bitmapHeight;
  Point shift;  // From the turned outline to the bitmap.
};

bool IsBlank(char character) {
  return character == '\0' || character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

// Turned about its own little box, a point or a minus sign would land on its neighbour, and "-2.50" would
// read as "2 50". In a digit's box it keeps its place in the numeral.
bool BorrowDigitBox(HDC dc, GlyphOutline& outline) {
  GlyphOutline digit;
  if (!ExtractGlyphOutline('0', dc, digit)) return false;
  outline.minX = std::min(outline.minX, digit.minX);
  outline.maxX = std::max(outline.maxX, digit.maxX);
  outline.minY = std::min(outline.minY, digit.minY);
  outline.maxY = std::max(outline.maxY, digit.maxY);
  return true;
}

// `baseline` is in target pixels below the anchor; `ascent` and `box` are in font pixels.
Placement PlaceSupersampled(const Box& box, Point anchor, int baseline, int ascent) {
  const auto wholeCells = [](float boxMin) { return Truncate(boxMin) / kGlyphSupersample; };
  const auto shift = [&](float position, float boxMin) {
    const float fraction = position - std::trunc(position);
    const float offset =
        kGlyphSupersample * (fraction + boxMin / kGlyphSupersample - float(wholeCells(boxMin)));
    return -boxMin + offset + kGuard;
  };
  const int width = Truncate(box.maxX - box.minX) + kSupersampledMargin + 2 * kGuard;
  const int height = Truncate(box.maxY - box.minY) + kSupersampledMargin + 2 * kGuard;
  const int top = Truncate(double(anchor.y) + (baseline - ascent / kGlyphSupersample + wholeCells(box.minY)));
  return {{width, height, Truncate(anchor.x) - kGuardCells, top - kGuardCells},
          width,
          height,
          {shift(anchor.x, box.minX), shift(anchor.y, box.minY)}};
}

Placement PlaceDraft(const Box& box, Point anchor, int baseline, int ascent) {
  // A small "I" or "." is no more than its outline, whose box has no area.
  const int width = std::max(Truncate(box.maxX - box.minX), 1);
  const int height = std::max(Truncate(box.maxY - box.minY), 1);
  const int top = Truncate(double(anchor.y) + (baseline - ascent) + box.minY + 0.5);
  return {{width, height, Truncate(anchor.x + 0.5), top},
          width + kDraftMargin,
          height + kDraftMargin,
          {-box.minX, -box.minY}};
}

}  // namespace

bool DrawGlyph(HFONT font, char character, ByteColor color, const ScaleTarget& target, int baselineOffset,
               Point anchor, float angle) {
  if (IsBlank(character)) return true;
  MemoryContext context = CreateGlyphContext(font);
  const HDC dc = context.dc.get();
  GlyphOutline outline;
  if (!dc || !ExtractGlyphOutline(character, dc, outline)) return false;
  if (angle != 0 && (character == '.' || character == '-') && !BorrowDigitBox(dc, outline)) return false;

  const auto place = gScaleHighQuality ? PlaceSupersampled : PlaceDraft;
  const Placement placed =
      place(TurnedGlyphBox(outline, angle), anchor, baselineOffset - kBaselineLift, ReadFontAscent(dc));
  const PixelRect visible = VisiblePart(placed.area, target, gScaleHighQuality ? kGlyphSupersample : 1);
  if (visible.left == visible.right || visible.top == visible.bottom) return true;
  if (!AttachBlankBitmap(context, placed.bitmapWidth, placed.bitmapHeight, visible)) return false;

  FillGlyphOutline(dc, angle, outline, placed.shift.x, placed.shift.y);
  if (gScaleHighQuality) {
    CompositeSupersampledGlyph(dc, placed.area, target, color);
  } else {
    CompositeDraftGlyph(target, dc, placed.area, placed.bitmapWidth, color);
  }
  return true;
}

// A font whose every character is a block with a round top, and a fill that inks the box around a path.

#include "scale/glyph_gdi.h"

#include <cstring>

#include "tests/support/ledger.h"

struct HFONT__ {
  int height;
};

struct HBITMAP__ {
  PixelRect wanted;
  PixelRect ink = {};
};

struct HDC__ {
  HFONT font;
  HBITMAP bitmap = nullptr;
};

namespace {

template <class Object>
void Delete(Object* object) {
  --gLedger.objectsOut;
  delete object;
}

}  // namespace

void GdiDeleter::operator()(HBITMAP bitmap) const { Delete(bitmap); }
void GdiDeleter::operator()(HDC memoryContext) const { Delete(memoryContext); }
void GdiDeleter::operator()(HFONT font) const { Delete(font); }

OwnedFont CreateNumeralFont(int cellHeight) { return OwnedFont(gLedger.Take(new HFONT__{cellHeight})); }

MemoryContext CreateGlyphContext(HFONT font) {
  MemoryContext context;
  context.dc.reset(gLedger.Take(new HDC__{font}));
  return context;
}

int ReadFontAscent(HDC dc) { return dc->font->height * 4 / 5; }
int MeasureCharAdvance(char character, HFONT font) { return character ? font->height / 2 : 0; }

GlyphPath ReadGlyphPath(HDC dc, char) {
  const int unit = dc->font->height / 20;
  const int base = ReadFontAscent(dc);
  const PathPoint points[] = {{unit, base},         {unit, 6 * unit},     {unit, 3 * unit},
                              {9 * unit, 3 * unit}, {9 * unit, 6 * unit}, {9 * unit, base}};
  const uint8_t types[] = {kPathMove,   kPathLine,   kPathBezier,
                           kPathBezier, kPathBezier, kPathLine | kPathClose};
  GlyphPath path = {AllocateArray<PathPoint>(std::size(points)), AllocateArray<uint8_t>(std::size(types)),
                    std::size(points)};
  if (!path.points || !path.types) return {};
  std::ranges::copy(points, path.points.get());
  std::ranges::copy(types, path.types.get());
  return path;
}

bool AttachBlankBitmap(MemoryContext& context, int, int, const PixelRect& wanted) {
  context.bitmap.reset(gLedger.Take(new HBITMAP__{wanted}));
  context.dc->bitmap = context.bitmap.get();
  return true;
}

void InkPath(HDC dc, const PathPoint* points, const uint8_t*, int count) {
  const auto [left, right] = std::ranges::minmax_element(points, points + count, {}, &PathPoint::x);
  const auto [top, bottom] = std::ranges::minmax_element(points, points + count, {}, &PathPoint::y);
  const PixelRect& wanted = dc->bitmap->wanted;
  dc->bitmap->ink = {std::max(left->x, wanted.left), std::max(top->y, wanted.top),
                     std::min(right->x + 1, wanted.right), std::min(bottom->y + 1, wanted.bottom)};
}

InkBitmap ReadInk(HDC dc, int width, int height) {
  const int rowBytes = (width + 7) / 8;
  InkBitmap copy = {AllocateRows<uint8_t>(height, rowBytes), rowBytes};
  if (!copy.bits) return {};
  std::memset(copy.bits.get(), 0xFF, size_t(height) * rowBytes);
  const PixelRect& ink = dc->bitmap->ink;
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) copy.bits[y * rowBytes + x / 8] &= ~(0x80 >> x % 8);
  }
  return copy;
}

// Everything that the numerals ask of Windows. Coordinates are the font's own pixels, with the top left
// corner of the character's cell as origin and y downwards.
#pragma once

#include <cstdint>

#include "platform/handles.h"
#include "platform/pages.h"

// The layout and the values that Windows uses for paths.
struct PathPoint {
  int32_t x, y;
};
enum : uint8_t { kPathClose = 1, kPathLine = 2, kPathBezier = 4, kPathMove = 6 };

struct GlyphPath {
  Pages<PathPoint> points;
  Pages<uint8_t> types;
  int count = 0;
};

// A copy of a monochrome bitmap.
struct InkBitmap {
  Pages<uint8_t> bits;  // The leftmost pixel is a byte's highest bit; ink is 0.
  int rowBytes = 0;

  bool IsInk(int x, int y) const { return !(bits[y * rowBytes + x / 8] & 0x80 >> x % 8); }
};

// Right and bottom excluded.
struct PixelRect {
  int left, top, right, bottom;
};

OwnedFont CreateNumeralFont(int cellHeight);

// The context that the calls below work on, with `font` selected. Its `dc` is null on failure.
MemoryContext CreateGlyphContext(HFONT font);

// The glyph's own figures and nothing else. Empty when it has none or when memory has run out.
GlyphPath ReadGlyphPath(HDC dc, char character);
int ReadFontAscent(HDC dc);

// Gives the context a white monochrome bitmap, of which only `wanted` will be drawn on.
bool AttachBlankBitmap(MemoryContext& context, int width, int height, const PixelRect& wanted);

// Fills the figures in black by the even-odd rule and strokes them one pixel wide.
void InkPath(HDC dc, const PathPoint* points, const uint8_t* types, int count);

// The first `height` rows of the context's bitmap, which is `width` wide. Without `bits` on failure.
InkBitmap ReadInk(HDC dc, int width, int height);

// In font pixels; 0 for the NUL character.
int MeasureCharAdvance(char character, HFONT font);

// PolyDraw, also for the Windows 95 family, which lacks it.
bool PolyDrawCompat(HDC dc, const PathPoint* points, const uint8_t* types, int count, bool closeOnMove);

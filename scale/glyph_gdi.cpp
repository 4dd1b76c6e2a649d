/*
 * Wraps the GDI calls that take a character from font to outline to monochrome bitmap and back
 * into memory. A context from CreateGlyphContext serves for reading the path and the ascent;
 * AttachBlankBitmap must then give it a bitmap before InkPath draws, and ReadInk fetches the
 * result. Ink is black on white. Failures come back as empty handles, empty results or false.
 */
#include "scale/glyph_gdi.h"

#include <windows.h>

// Arrays of PathPoint are handed to GDI as arrays of POINT by a cast, without conversion.
static_assert(sizeof(PathPoint) == sizeof(POINT));
static_assert(kPathClose == PT_CLOSEFIGURE && kPathLine == PT_LINETO && kPathBezier == PT_BEZIERTO &&
              kPathMove == PT_MOVETO);

namespace {

bool IsWindows95Family() { return GetVersion() & 0x80000000; }

// Does the work of PolyDraw with simpler calls. A curve takes three entries at once, and the close
// flag is then read from its last one. Closing draws a line back to the figure's start; if no move
// follows, the next entry counts as the new start.
void DrawPointByPoint(HDC dc, const POINT* points, const uint8_t* types, int count, bool closeOnMove) {
  int start = 0;
  for (int i = 0; i < count; ++i) {
    switch (types[i] & ~kPathClose) {
      case kPathMove:
        if (closeOnMove) CloseFigure(dc);
        start = i;
        MoveToEx(dc, points[i].x, points[i].y, nullptr);
        break;
      case kPathLine: LineTo(dc, points[i].x, points[i].y); break;
      case kPathBezier:
        // A curve cut short by the end of the array ends the drawing, as PolyBezierTo would read
        // past it.
        if (i + 2 >= count) return;
        PolyBezierTo(dc, points + i, 3);
        i += 2;
        break;
    }
    if (types[i] & kPathClose) {
      LineTo(dc, points[start].x, points[start].y);
      CloseFigure(dc);
      start = i + 1;
    }
  }
}

}  // namespace

// A positive height asks GDI for the height of the character cell; a negative one would mean that
// of the characters without internal leading.
OwnedFont CreateNumeralFont(int cellHeight) {
  return OwnedFont(CreateFontA(cellHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, "Arial"));
}

// The context only borrows the font, which must stay alive while it is selected. Callers have to
// check `dc`, which is null on failure.
MemoryContext CreateGlyphContext(HFONT font) {
  MemoryContext context;
  context.dc.reset(CreateCompatibleDC(nullptr));
  if (context.dc) SelectObject(context.dc.get(), font);
  return context;
}

GlyphPath ReadGlyphPath(HDC dc, char character) {
  // In OPAQUE mode Windows, but not Wine, puts the character's background box in front of its figures.
  SetBkMode(dc, TRANSPARENT);
  BeginPath(dc);
  TextOutA(dc, 0, 0, &character, 1);
  EndPath(dc);

  // With a size of 0 GetPath only reports the number of points. The second call must deliver just
  // as many, or the outline is given up.
  const int count = GetPath(dc, nullptr, nullptr, 0);
  GlyphPath path = {AllocateArray<PathPoint>(count), AllocateArray<uint8_t>(count), count};
  if (!path.points || !path.types) return {};
  if (GetPath(dc, reinterpret_cast<POINT*>(path.points.get()), path.types.get(), count) != count) return {};
  return path;
}

int ReadFontAscent(HDC dc) {
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  return metrics.tmAscent;
}

bool AttachBlankBitmap(MemoryContext& context, int width, int height, const PixelRect& wanted) {
  const HDC dc = context.dc.get();
  // What is compatible with a new memory context is monochrome.
  context.bitmap.reset(CreateCompatibleBitmap(dc, width, height));
  if (!context.bitmap) return false;
  SelectObject(dc, context.bitmap.get());
  // Whitens the whole bitmap before the clip is set; afterwards PatBlt would reach only the wanted
  // part and leave the rest undefined.
  PatBlt(dc, 0, 0, width, height, WHITENESS);
  IntersectClipRect(dc, wanted.left, wanted.top, wanted.right, wanted.bottom);
  return true;
}

void InkPath(HDC dc, const PathPoint* points, const uint8_t* types, int count) {
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  BeginPath(dc);
  PolyDrawCompat(dc, points, types, count, false);
  EndPath(dc);
  // The stroke uses the context's current pen, so even a shape without area leaves ink.
  StrokeAndFillPath(dc);
}

InkBitmap ReadInk(HDC dc, int width, int height) {
  // A width of 33 gives 48 / 16 * 2 = 6 bytes.
  const int rowBytes = (width + 15) / 16 * 2;  // Rows are padded to 16 bits.
  InkBitmap ink = {AllocateRows<uint8_t>(height, rowBytes), rowBytes};
  if (!ink.bits) return {};
  const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
  if (GetBitmapBits(bitmap, height * rowBytes, ink.bits.get()) != height * rowBytes) return {};
  return ink;
}

int MeasureCharAdvance(char character, HFONT font) {
  if (character == '\0') return 0;
  const MemoryContext context = CreateGlyphContext(font);
  // Stays zero when the context or the measurement fails, so the advance is then 0.
  SIZE size = {};
  if (context.dc) GetTextExtentPointA(context.dc.get(), &character, 1, &size);
  return size.cx;
}

bool PolyDrawCompat(HDC dc, const PathPoint* points, const uint8_t* types, int count, bool closeOnMove) {
  if (!dc) return false;
  const auto* windowsPoints = reinterpret_cast<const POINT*>(points);
  // PolyDraw isn't available on Windows 95, 98 and Me. `closeOnMove` matters only in the
  // replacement, which reports success whatever the single calls return.
  if (!IsWindows95Family()) return PolyDraw(dc, windowsPoints, types, count);
  DrawPointByPoint(dc, windowsPoints, types, count, closeOnMove);
  return true;
}

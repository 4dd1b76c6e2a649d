/*
 * Turns a glyph's path from Windows into closed figures made of Beziers alone, then measures,
 * turns and inks them. ExtractGlyphOutline must succeed first, since it fills the points, types
 * and box that TurnedGlyphBox and FillGlyphOutline read. Filling writes to the work arrays and
 * leaves the extracted points as they were, so one outline can be inked at many angles without
 * rounding errors adding up.
 */
#include "scale/glyph_outline.h"

#include <span>

#include "platform/numbers.h"

namespace {

// The points come first in the shared block and the bytes behind them, which keeps the points
// aligned. With a capacity of 12 the arrays start at bytes 0, 96, 192 and 204 of 216.
bool AllocateArrays(GlyphOutline& outline, int capacity) {
  outline.storage = AllocateRows<uint8_t>(2 * int64_t{capacity}, sizeof(PathPoint) + 1);
  if (!outline.storage) return false;
  outline.points = reinterpret_cast<PathPoint*>(outline.storage.get());
  outline.workPoints = outline.points + capacity;
  outline.types = reinterpret_cast<uint8_t*>(outline.workPoints + capacity);
  outline.workTypes = outline.types + capacity;
  return true;
}

void Append(GlyphOutline& outline, PathPoint point, uint8_t type) {
  outline.points[outline.count] = point;
  outline.types[outline.count++] = type;
}

// A straight Bezier to `end`. Its control points lie halfway between `anchor` and `other`, rounded towards
// the anchor.
void AppendStraight(GlyphOutline& outline, PathPoint anchor, PathPoint other, PathPoint end,
                    uint8_t endType) {
  const PathPoint middle = {anchor.x + (other.x - anchor.x) / 2, anchor.y + (other.y - anchor.y) / 2};
  Append(outline, middle, kPathBezier);
  Append(outline, middle, kPathBezier);
  Append(outline, end, endType);
}

// Wine flags only a glyph's last figure as closed, so every move ends a figure here, flagged or not.
void ConvertPath(const GlyphPath& path, GlyphOutline& outline) {
  // The first point and the place past the last both count as moves, so the first figure gets its
  // start and the last one is closed like the others. A triangle, a move and two lines, becomes 1
  // + 3 + 3 points and 3 more to close it: 10 of the 12 allocated.
  const auto typeAt = [&](int i) {
    return i > 0 && i < path.count ? path.types[i] & ~kPathClose : kPathMove;
  };
  PathPoint start = {};
  for (int i = 0; i < path.count; ++i) {
    const PathPoint point = path.points[i];
    if (typeAt(i) == kPathMove) start = point;
    if (typeAt(i) == kPathLine) {
      AppendStraight(outline, path.points[i - 1], point, point, kPathBezier);
    } else {
      Append(outline, point, uint8_t(typeAt(i)));
    }
    if (typeAt(i + 1) == kPathMove) AppendStraight(outline, start, point, start, kPathBezier | kPathClose);
  }
}

void MeasureBox(GlyphOutline& outline) {
  // minmax must not get an empty range. Even a path of a single point leaves four here.
  const std::span points(outline.points, outline.count);
  const auto [left, right] = std::ranges::minmax(points, {}, &PathPoint::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &PathPoint::y);
  outline.minX = left.x;
  outline.maxX = right.x;
  outline.minY = top.y;
  outline.maxY = bottom.y;
}

template <class Real>
Point TurnAboutCenter(const GlyphOutline& outline, int x, int y, Real cosine, Real sine) {
  // The centre may fall between pixels: 0 to 5 gives 2.5. As y grows downwards, 90 degrees take a
  // point 5 to the right of the centre to 5 below it.
  const Real centerX = Real(outline.minX + outline.maxX) / 2;
  const Real centerY = Real(outline.minY + outline.maxY) / 2;
  const Real dx = Real(x) - centerX;
  const Real dy = Real(y) - centerY;
  return {float(cosine * dx - sine * dy + centerX), float(sine * dx + cosine * dy + centerY)};
}

}  // namespace

bool ExtractGlyphOutline(char ch, HDC dc, GlyphOutline& outline) {
  outline = {};
  outline.ch = ch;
  const GlyphPath path = ReadGlyphPath(dc, ch);
  // A line becomes three points, and a move four with the Bezier that closes its figure.
  if (path.count == 0 || !AllocateArrays(outline, 4 * path.count)) return false;
  ConvertPath(path, outline);
  MeasureBox(outline);
  outline.hasOutline = true;
  return true;
}

Box TurnedGlyphBox(const GlyphOutline& outline, float angle) {
  const double theta = angle * kPiShort / 180;
  const double cosine = std::cos(theta);
  const double sine = std::sin(theta);
  // Inside out, so that the first corner replaces all four sides.
  Box box = {INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const int x : {outline.minX, outline.maxX}) {
    for (const int y : {outline.minY, outline.maxY}) {
      const Point corner = TurnAboutCenter(outline, x, y, cosine, sine);
      box = {std::min(box.minX, corner.x), std::min(box.minY, corner.y), std::max(box.maxX, corner.x),
             std::max(box.maxY, corner.y)};
    }
  }
  return box;
}

void FillGlyphOutline(HDC dc, float angle, GlyphOutline& outline, float dx, float dy) {
  const double theta = angle * float(kPiShort / 180);
  const float cosine = float(std::cos(theta));
  const float sine = float(std::sin(theta));
  for (int i = 0; i < outline.count; ++i) {
    const Point turned = TurnAboutCenter(outline, outline.points[i].x, outline.points[i].y, cosine, sine);
    outline.workPoints[i] = {Truncate(turned.x + dx + 0.5f), Truncate(turned.y + dy + 0.5f)};
    // Nothing is lost with the flag, because ConvertPath has already led every figure back to its
    // start.
    outline.workTypes[i] = outline.types[i] & ~kPathClose;
  }
  InkPath(dc, outline.workPoints, outline.workTypes, outline.count);
}

#include "scale/strokes.h"

#include "platform/numbers.h"

namespace {

// Whole pixels, both ends included.
struct Span {
  int first, last;
};

Span Clip(Span span, int size) { return {std::max(span.first, 0), std::min(span.last, size - 1)}; }

// The `count` pixels that start at `first` and advance by `step`, which is 1 or -1.
Span Onwards(int first, int count, int step) {
  return step > 0 ? Span{first, first + count - 1} : Span{first - count + 1, first};
}

Span Around(int center, int reach, int step) { return Onwards(center - reach * step, 2 * reach, step); }

// One coordinate of a Bresenham walk.
struct Axis {
  int position;
  int step;
  float length;
  int targetSize;
};

Axis MakeAxis(float from, float to, int targetSize) {
  return {Truncate(from), to - from < 0 ? -1 : 1, std::abs(to - from), targetSize};
}

// Whether the walk has left the target by more than `reach` pixels, never to return.
bool HasPassed(const Axis& axis, int reach) {
  return axis.step > 0 ? axis.position - reach >= axis.targetSize : axis.position + reach < 0;
}

struct Stroke {
  Segment segment;
  float fromWidth, toWidth;
  bool tapered;
  int reach;    // Pixels sampled on either side of an end.
  float slack;  // More than single precision can be off by in any distance, in pixels.
};

Stroke MakeStroke(Point from, Point to, float fromWidth, float toWidth, bool tapered) {
  const float magnitude = std::max({std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y)});
  return {MakeSegment(from, to),    fromWidth, toWidth, tapered, Truncate(std::max(fromWidth, toWidth) + 2.5),
          0.05f + 2e-6f * magnitude};
}

bool CanReachTarget(const Stroke& stroke) {
  const Box& box = stroke.segment.box;
  const float margin = float(stroke.reach) + 2 + stroke.slack;
  return box.maxX > -margin && box.minX < float(gScaleWidth) + margin &&  //
         box.maxY > -margin && box.minY < float(gScaleHeight) + margin;
}

// The taper follows the walk, not the sample's own place along the segment.
float WidthAtStep(const Stroke& stroke, int step, float length) {
  if (!stroke.tapered) return stroke.fromWidth;
  const float t = std::min(float(step) / length, 1.0f);
  return (1 - t) * stroke.fromWidth + t * stroke.toWidth;
}

template <class Channel>
inline void SampleBlock(const Pen<Channel>& pen, const Stroke& stroke, Span columns, Span rows, float width) {
  const LineEquation& line = stroke.segment.line;
  // No pixel is nearer to the segment than to its line, and that much can be told without dividing.
  const float limit = (width + stroke.slack) * line.norm;
  columns = Clip(columns, pen.width);
  rows = Clip(rows, pen.height);
  for (int y = rows.first; y <= rows.last; ++y) {
    for (int x = columns.first; x <= columns.last; ++x) {
      if (IsSettled(pen, x, y)) continue;
      if (std::abs(line.At(float(x), float(y))) < limit) PlotSegmentPixel(pen, stroke.segment, x, y, width);
    }
  }
}

// Calls `visit(step)` wherever the walk is level with the target on its major axis, and leaves the axes one
// step beyond the line's end. Gives up, with false, once the rest can't come within `reach` of the target.
template <class Visit>
bool Walk(Axis& major, Axis& minor, int reach, Visit&& visit) {
  // The error term rounds as it goes, so steps before the target can't be leapt over without moving pixels.
  float error = 2 * minor.length - major.length;
  for (int step = 0, last = Truncate(major.length); step <= last; ++step) {
    if (HasPassed(major, reach) || HasPassed(minor, reach)) return false;
    if (major.position >= 0 && major.position < major.targetSize) visit(step);
    for (; error >= 0; error -= 2 * major.length) minor.position += minor.step;
    major.position += major.step;
    error += 2 * minor.length;
  }
  return true;
}

template <class Channel>
void DrawStroke(const Pen<Channel> pen, const Stroke stroke) {
  Axis x = MakeAxis(stroke.segment.from.x, stroke.segment.to.x, pen.width);
  Axis y = MakeAxis(stroke.segment.from.y, stroke.segment.to.y, pen.height);
  if ((x.length == 0 && y.length == 0) || !CanReachTarget(stroke)) return;
  const bool alongX = y.length <= x.length;
  Axis& major = alongX ? x : y;
  Axis& minor = alongX ? y : x;

  if (!gScaleHighQuality) {
    Walk(major, minor, 0, [&](int) { PlotCoveragePixel(pen, x.position, y.position, 1); });
    return;
  }

  // Cut along an axis, a slanted stroke is wider, and the walk strays further from its middle.
  const int reach = stroke.reach;
  const float slope = minor.length / major.length;
  const int bandReach =
      Truncate(std::max(stroke.fromWidth, stroke.toWidth) * std::sqrt(1 + slope * slope) + slope + 2.5);
  const auto sample = [&](Span along, Span across, float width) {
    SampleBlock(pen, stroke, alongX ? along : across, alongX ? across : along, width);
  };
  const auto sampleBand = [&](int step) {
    sample({major.position, major.position}, Around(minor.position, bandReach, minor.step),
           WidthAtStep(stroke, step, major.length));
  };
  // An end's width holds in a square around it, and right across the stroke for the steps outside the walk.
  const auto sampleCap = [&](int inwards, int firstOutside, float width) {
    const Span outside = Onwards(firstOutside, reach + 1, -inwards * major.step);
    const Span inside = Onwards(major.position, reach, inwards * major.step);
    sample(outside, Around(minor.position, bandReach, inwards * minor.step), width);
    sample(inside, Around(minor.position, reach, inwards * minor.step), width);
  };
  sampleCap(1, major.position - major.step, stroke.fromWidth);
  if (Walk(major, minor, bandReach, sampleBand)) sampleCap(-1, major.position, stroke.toWidth);
}

// How much of a pixel at this offset from the centre lies within the arc, fading over one pixel at its ends.
float ArcCoverage(const Arc& arc, float dx, float dy, float distance) {
  constexpr double kFullTurn = 2 * kPiShort;
  if (distance <= 0 || arc.angle1 == arc.angle2) return 1;
  float angle = float(std::acos(double(std::clamp(dx / distance, -1.0f, 1.0f))));
  if (dy < 0) angle = -angle;
  if (angle < 0) angle = float(angle + kFullTurn);

  const float pixelAngle = 1 / distance;
  const auto fade = [&](float inside) { return std::clamp(inside / pixelAngle, 0.0f, 1.0f); };
  if (arc.wraps) return fade(angle >= arc.angle1 ? angle - arc.angle1 : arc.angle2 - angle);
  if (angle <= arc.angle1 + pixelAngle) return fade(angle - arc.angle1);
  return angle + pixelAngle >= arc.angle2 ? fade(arc.angle2 - angle) : 1;
}

double HalfChord(double radius, double offset) {
  return radius > std::abs(offset) ? std::sqrt(radius * radius - offset * offset) : 0;
}

template <class Channel>
void DrawBand(const Pen<Channel> pen, Point center, float radius, const Arc& arc, float width) {
  // Pixels whose squared distance lies in this halo take the line's colour even where they get no coverage.
  const float haloLow = radius * radius - 40 * width * width - 300;
  const float haloHigh = radius * radius + 40 * width * width + 300;
  const auto sampleRow = [&](int y, int first, int last) {
    const float dy = float(y) - center.y;
    for (int x = first; x <= last; ++x) {
      const float dx = float(x) - center.x;
      const float squared = dx * dx + dy * dy;
      const float distance = std::sqrt(squared);
      const float coverage = std::min(width - std::abs(radius - distance), 1.0f);
      if (coverage > 0) {
        PlotCoveragePixel(pen, x, y, coverage * ArcCoverage(arc, dx, dy, distance));
      } else if (squared >= haloLow && squared <= haloHigh) {
        PlotCoveragePixel(pen, x, y, 0);
      }
    }
  };

  const auto extent = [&](float middle, int size) {
    return Clip({Truncate(middle - radius - width - 3), Truncate(middle + radius + width + 3) - 1}, size);
  };
  const Span columns = extent(center.x, pen.width);
  const Span rows = extent(center.y, pen.height);
  const double slack = 2 + 1e-6 * std::abs(radius);
  const double outer = std::max(std::sqrt(haloHigh), radius + width) + slack;
  const double inner = std::min(std::sqrt(std::max(haloLow, 0.0f)), radius - width) - slack;
  for (int y = rows.first; y <= rows.last; ++y) {
    const double outerHalf = HalfChord(outer, y - double(center.y));
    const double innerHalf = HalfChord(inner, y - double(center.y));
    const int leftEnd = std::min(Truncate(center.x - innerHalf), columns.last);
    sampleRow(y, std::max(Truncate(center.x - outerHalf), columns.first), leftEnd);
    sampleRow(y, std::max({Truncate(center.x + innerHalf), leftEnd + 1, columns.first}),
              std::min(Truncate(center.x + outerHalf), columns.last));
  }
}

}  // namespace

void DrawThickLine(UnitColor color, Point from, Point to, float width) {
  WithPen(color, [&](auto pen) { DrawStroke(pen, MakeStroke(from, to, width, width, false)); });
}

void DrawTaperedLine(UnitColor color, Point from, Point to, float fromWidth, float toWidth) {
  WithPen(color, [&](auto pen) { DrawStroke(pen, MakeStroke(from, to, fromWidth, toWidth, true)); });
}

void DrawLineSwapped(Point from, Point to, bool swapAxes, UnitColor color) {
  if (swapAxes) {
    std::swap(from.x, from.y);
    std::swap(to.x, to.y);
  }
  DrawThickLine(color, from, to, gLineWidth);
}

void DrawArcBand(UnitColor color, Point center, float radius, const Arc& arc, float width) {
  if (width > 0) WithPen(color, [&](auto pen) { DrawBand(pen, center, radius, arc, width); });
}

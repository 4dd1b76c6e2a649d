// Coverage of single pixels. A pixel is sampled at its integer coordinates, in single precision.
// Every `width` is a reach, not a thickness: coverage fades to nothing at this distance.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/color.h"
#include "scale/state.h"

struct Point {
  float x, y;
};

// The renderer's target and one colour, ready to be written.
template <class Channel>
struct Pen {
  Channel* buffer;
  int width, height, stride;
  float fullValue;
  Channel red, green, blue;
  bool alphaOnly;
};

// Calls `body` with a pen of the target's depth.
template <class Body>
void WithPen(UnitColor color, Body&& body) {
  WithChannelType(gScaleDeepPixels, [&]<class Channel>(Channel) {
    const float full = float(gScaleFullValue);
    body(Pen<Channel>{static_cast<Channel*>(gScaleBuffer), gScaleWidth, gScaleHeight, gScaleStride, full,
                      Channel(full * color.red), Channel(full * color.green), Channel(full * color.blue),
                      gColorPrefilled});
  });
}

// A pixel keeps the highest coverage that it was ever given, so strokes may overlap.
template <class Channel>
inline void PlotCoveragePixel(const Pen<Channel>& pen, int x, int y, float coverage) {
  if (x < 0 || y < 0 || x >= pen.width || y >= pen.height) return;
  Channel* pixel = pen.buffer + y * pen.stride + kChannelsPerPixel * x;
  pixel[0] = std::max(pixel[0], Channel(pen.fullValue * coverage));
  if (pen.alphaOnly) return;
  pixel[1] = pen.red;
  pixel[2] = pen.green;
  pixel[3] = pen.blue;
}

// Whether no plot could change this pixel of the target any more. Under dense, wide ticks most are so.
template <class Channel>
inline bool IsSettled(const Pen<Channel>& pen, int x, int y) {
  const Channel* pixel = pen.buffer + y * pen.stride + kChannelsPerPixel * x;
  return pixel[0] == kFullValue<Channel> &&
         (pen.alphaOnly || (pixel[1] == pen.red && pixel[2] == pen.green && pixel[3] == pen.blue));
}

// The line a x + b y + c = 0; (a, b) is not of unit length.
struct LineEquation {
  float a, b, c;
  float normSquared, norm;

  float At(float x, float y) const { return a * x + b * y + c; }
};

inline LineEquation ComputeLineEquation(Point from, Point to) {
  const float a = to.y - from.y;
  const float b = from.x - to.x;
  const float normSquared = a * a + b * b;
  return {a, b, -(a * from.x) - from.y * b, normSquared, std::sqrt(normSquared)};
}

struct Box {
  float minX, minY, maxX, maxY;
};

struct Segment {
  Point from, to;
  LineEquation line;
  Box box;
};

inline Segment MakeSegment(Point from, Point to) {
  return {from,
          to,
          ComputeLineEquation(from, to),
          {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)}};
}

constexpr float kAxisTolerance = 0.0001f;

inline bool IsFootOutsideSegment(Point foot, const Box& box) {
  // Rounding can put the foot outside the thin side of an almost upright or level box, which would punch
  // holes into the stroke. Well between the ends of either side, the foot is on the segment.
  constexpr float kWell = 0.01f;
  if (foot.y > box.minY + kWell && foot.y < box.maxY - kWell) return false;
  if (foot.x > box.minX + kWell && foot.x < box.maxX - kWell) return false;

  const bool outsideX = foot.x < box.minX || foot.x > box.maxX;
  const bool outsideY = foot.y < box.minY || foot.y > box.maxY;
  if (box.maxX - box.minX < kAxisTolerance) return outsideY;
  if (box.maxY - box.minY < kAxisTolerance) return outsideX;
  return outsideX || outsideY;
}

template <class Channel>
inline void PlotAtDistance(const Pen<Channel>& pen, int x, int y, float distance, float width) {
  const float coverage = width - distance;
  if (coverage > 0) PlotCoveragePixel(pen, x, y, std::min(coverage, 1.0f));
}

template <class Channel>
inline void PlotLinePixel(const Pen<Channel>& pen, const LineEquation& line, int x, int y, float width) {
  PlotAtDistance(pen, x, y, std::abs(line.At(float(x), float(y))) / line.norm, width);
}

inline Point FootOfPerpendicular(const LineEquation& line, Point point) {
  const float t = line.At(point.x, point.y) / line.normSquared;
  Point shift = {line.a * t, line.b * t};
  if (line.a == 0 || line.b == 0) {
    if (std::abs(shift.x) < kAxisTolerance) shift.x = 0;
    if (std::abs(shift.y) < kAxisTolerance) shift.y = 0;
  }
  return {point.x - shift.x, point.y - shift.y};
}

// A segment shorter than a tenth of a pixel has no direction to speak of and is not drawn.
inline bool IsDegenerate(const Segment& segment) { return segment.line.normSquared <= 0.01f; }

// Beyond its ends a segment is measured from the nearer end, which gives it round caps.
template <class Channel>
inline void PlotSegmentPixel(const Pen<Channel>& pen, const Segment& segment, int x, int y, float width) {
  if (IsDegenerate(segment)) return;
  const Point foot = FootOfPerpendicular(segment.line, {float(x), float(y)});
  if (!IsFootOutsideSegment(foot, segment.box)) return PlotLinePixel(pen, segment.line, x, y, width);

  const auto blocksTo = [&](Point end) { return std::abs(foot.x - end.x) + std::abs(foot.y - end.y); };
  const Point end = blocksTo(segment.from) < blocksTo(segment.to) ? segment.from : segment.to;
  const float dx = float(x) - end.x;
  const float dy = float(y) - end.y;
  PlotAtDistance(pen, x, y, std::sqrt(dx * dx + dy * dy), width);
}

// Which samples of a row of pixels a facet covers.
#pragma once

#include <array>

#include "prismel/facets.h"

// Each of a pixel's 16 samples has a row and a column to itself, so that edges near the horizontal and the
// vertical get all their shades. They also keep apart and seldom share a diagonal.
constexpr int kSampleColumns[] = {9, 0, 6, 13, 2, 8, 11, 4, 14, 10, 5, 1, 12, 7, 15, 3};

// Within the pixel. A single sample lies in its middle.
template <int kSamples>
struct SamplePattern {
  float x[kSamples] = {};
  float y[kSamples] = {};
  unsigned bit[kSamples] = {};

  constexpr SamplePattern() {
    for (int i = 0; i < kSamples; ++i) {
      x[i] = (float(kSampleColumns[i] % kSamples) + 0.5f) / kSamples;
      y[i] = (float(i) + 0.5f) / kSamples;
      bit[i] = 1u << i;
    }
  }
};

template <int kSamples>
constexpr SamplePattern<kSamples> kPattern;

// From its upper end.
struct ScanEdge {
  double x, y;
  double slope;

  double CrossingAt(double row) const { return x + (row - y) * slope; }
};

struct ScanShape {
  ScanEdge upper, lower, whole;
  double left, bottom;
};

// The left side is moved out by a hair. That closes the crack which rounding opens where a corner of one
// facet lies on the edge of another, and doubles nothing, since a sample has one owner.
inline ScanShape MakeScanShape(const Facet& facet) {
  constexpr double kHair = 0.001;
  std::array corners = {&facet.corners[0], &facet.corners[1], &facet.corners[2]};
  std::ranges::sort(corners, {}, &Corner::y);
  const auto edge = [](const Corner* from, const Corner* to, bool isLeft) {
    const double slope = to->y > from->y ? (to->x - from->x) / (to->y - from->y) : 0;
    return ScanEdge{from->x - (isLeft ? kHair * (1 + std::abs(slope)) : 0), from->y, slope};
  };
  const auto [top, middle, bottom] = corners;
  const bool bendsLeft = middle->x < edge(top, bottom, false).CrossingAt(middle->y);
  return {edge(top, middle, bendsLeft), edge(middle, bottom, bendsLeft), edge(top, bottom, !bendsLeft),
          std::min({top->x, middle->x, bottom->x}), bottom->y};
}

// The least whole number that is not below `value`, kept within `low` and `high`.
inline int CeilWithin(double value, int low, int high) {
  const double clamped = Clamp(value, double(low), double(high));
  const double whole = int(clamped);
  return int(whole + (whole < clamped ? 1.0 : 0.0));
}

inline Range RowsOf(const ScanShape& shape, const Bounds& bounds) {
  return {CeilWithin(shape.whole.y - 1, bounds.top, bounds.bottom),
          CeilWithin(shape.bottom, bounds.top, bounds.bottom)};
}

// No sample of row `y` is covered outside these columns.
inline Range ColumnsOf(const ScanShape& shape, int y, const Bounds& bounds) {
  const double top = std::max<double>(y, shape.whole.y);
  const double bottom = std::min<double>(y + 1, shape.bottom);
  const double middle = Clamp(shape.lower.y, top, bottom);
  const auto onShortEdges = [&](double row) {
    return (row < shape.lower.y ? shape.upper : shape.lower).CrossingAt(row);
  };
  const auto [left, right] = std::minmax({shape.whole.CrossingAt(top), shape.whole.CrossingAt(bottom),
                                          onShortEdges(top), onShortEdges(middle), onShortEdges(bottom)});
  return {CeilWithin(std::max(left, shape.left) - 1, bounds.left, bounds.right),
          CeilWithin(right, bounds.left, bounds.right)};
}

// For each sample, the columns at which its row crosses the two sides of the facet: it is covered from the
// one up to the other. Both are the same where the row misses the facet.
template <int kSamples>
struct Crossings {
  int one[kSamples], other[kSamples];
};

template <int kSamples>
Crossings<kSamples> ScanRow(const ScanShape shape, int y, Range columns) {
  Crossings<kSamples> crossings;
  for (int i = 0; i < kSamples; ++i) {
    const double row = y + double(kPattern<kSamples>.y[i]);
    const double onWhole = shape.whole.CrossingAt(row);
    const double onUpper = shape.upper.CrossingAt(row);
    const double onLower = shape.lower.CrossingAt(row);
    const double onShort = row < shape.lower.y ? onUpper : onLower;
    const bool hits = (row >= shape.whole.y) & (row < shape.bottom);
    crossings.one[i] = CeilWithin(onWhole - kPattern<kSamples>.x[i], columns.begin, columns.end);
    crossings.other[i] =
        CeilWithin((hits ? onShort : onWhole) - kPattern<kSamples>.x[i], columns.begin, columns.end);
  }
  return crossings;
}

/*
 * Draws a scene into its destination tile by tile, with 16 samples a pixel in high quality and one
 * otherwise. A first pass over the facets settles ownership: a pixel stays whole while one facet
 * alone covers it fully, and is split into samples with depths of their own otherwise. A second
 * pass, in the same order, shades what each facet owns; whole pixels go straight to the
 * destination, while split ones gather shares and are composited last. The passes work on one
 * static tile, so calls must not overlap.
 */
#include "prismel/tiles.h"

#include <utility>

#include "prismel/coverage.h"
#include "prismel/shading.h"

namespace {

constexpr int kTileWidth = 1024;
constexpr int kTileHeight = 8;
constexpr int kTilePixels = kTileWidth * kTileHeight;
constexpr int kHighQualitySamples = 16;

// Most pixels lie within one facet. Only those that several facets touch, or one in part, are split into
// samples.
template <int kSamples>
struct SplitPixel {
  float depth[kSamples];
  int owner[kSamples];
  Rgba color;  // This and `hides` add up over its facets.
  float hides;
  int x, y;
};

// Facets are numbered from 1 in the order of ForEachFacet.
template <int kSamples>
struct Tile {
  Bounds bounds;
  int owner[kTilePixels];  // 0 for none, a facet, or for a split pixel the complement of its index.
  Plane depth[kTilePixels];
  SplitPixel<kSamples> splits[kTilePixels];
  int splitCount;

  // Rows lie kTileWidth apart even in a narrower tile. With bounds.left 1024 and bounds.top 8,
  // pixel (1030, 9) has index 1 * 1024 + 6 = 1030.
  int IndexOf(int x, int y) const { return (y - bounds.top) * kTileWidth + x - bounds.left; }
};

template <int kSamples>
constexpr unsigned kAllSamples = (1u << kSamples) - 1;

// Evaluates the plane once, in the pixel's middle, and adds the slope times each sample's offset:
// with 10 in the middle, perX 2 and perY 0, a sample at x 0.75 gets 10.5. The greater depth wins;
// on a tie the earlier owner stays.
template <int kSamples>
void ClaimSamples(SplitPixel<kSamples>& split, unsigned mask, int facet, const Plane& depth) {
  const float middle = float(depth.At(split.x + 0.5, split.y + 0.5));
  const auto& pattern = kPattern<kSamples>;
  for (int i = 0; i < kSamples; ++i) {
    const float z =
        middle + float(depth.perX) * (pattern.x[i] - 0.5f) + float(depth.perY) * (pattern.y[i] - 0.5f);
    const bool wins = ((mask & pattern.bit[i]) != 0) & (z > split.depth[i]);
    split.depth[i] = wins ? z : split.depth[i];
    split.owner[i] = wins ? facet : split.owner[i];
  }
}

// Splits the pixel on first use. A facet that owned it whole is first given every sample, with
// depths from its stored plane, so that the newcomer has to compete with it.
template <int kSamples>
SplitPixel<kSamples>& Split(Tile<kSamples>& tile, int x, int y) {
  const int index = tile.IndexOf(x, y);
  const int owner = tile.owner[index];
  if (owner < 0) return tile.splits[~owner];
  // The complement keeps index 0 apart from "no owner": ~0 is -1.
  tile.owner[index] = ~tile.splitCount;
  SplitPixel<kSamples>& split = tile.splits[tile.splitCount++];
  std::ranges::fill(split.depth, -INFINITY);
  std::ranges::fill(split.owner, 0);
  split.color = Rgba{};
  split.hides = 0;
  split.x = x;
  split.y = y;
  if (owner > 0) ClaimSamples(split, kAllSamples<kSamples>, owner, tile.depth[index]);
  return split;
}

template <int kSamples>
void ClaimPixels(Tile<kSamples>& tile, const Facet& facet, int number) {
  const Bounds bounds = tile.bounds;
  const ScanShape shape = MakeScanShape(facet);
  const Plane depth = DepthPlane(facet);
  // A sample's bit is flipped where its coverage begins and again where it ends.
  unsigned flips[kTileWidth + 1] = {};
  const Range rows = RowsOf(shape, bounds);
  for (int y = rows.begin; y < rows.end; ++y) {
    const Range columns = ColumnsOf(shape, y, bounds);
    if (columns.begin >= columns.end) continue;
    const Crossings<kSamples> crossings = ScanRow<kSamples>(shape, y, columns);
    // In a tile whose left is 1024, a sample covered from x 1030 up to, but not including, 1034
    // flips its bit in elements 6 and 10. Equal crossings cancel out, and the sample stays
    // uncovered.
    for (int i = 0; i < kSamples; ++i) {
      flips[crossings.one[i] - bounds.left] ^= kPattern<kSamples>.bit[i];
      flips[crossings.other[i] - bounds.left] ^= kPattern<kSamples>.bit[i];
    }
    unsigned mask = 0;
    // Runs one past the last column, since a crossing may lie at columns.end and its flips must be
    // cleared for the next row.
    for (int x = columns.begin, index = tile.IndexOf(x, y); x <= columns.end; ++x, ++index) {
      mask ^= std::exchange(flips[x - bounds.left], 0);
      if (mask == 0) continue;
      if (mask == kAllSamples<kSamples> && tile.owner[index] == 0) {
        tile.owner[index] = number;
        tile.depth[index] = depth;
      } else {
        ClaimSamples(Split(tile, x, y), mask, number, depth);
      }
    }
  }
}

template <class Channel>
void Composite(const Scene& scene, int x, int y, std::span<const Rgba> colors, float hides) {
  if (hides == 0) return;
  Channel* pixel = reinterpret_cast<Channel*>(scene.destination) + ptrdiff_t{y} * scene.stride + 4 * x;
  for (const Rgba color : colors) {
    // The colour is added unscaled, so it must already carry its share; with `hides` at 0.25,
    // three quarters of the destination remain beneath it.
    StorePixel(pixel, hides >= 1 ? color : color + LoadPixel(pixel) * (1 - hides));
    pixel += 4;
  }
}

// Shaded in the middle of the facet's own samples, which can't lie outside it.
template <int kSamples>
void ShadeSamples(SplitPixel<kSamples>& split, const Surface& surface, int number) {
  const auto& pattern = kPattern<kSamples>;
  float count = 0;
  Vec2 sum = {};
  for (int i = 0; i < kSamples; ++i) {
    const float owned = split.owner[i] == number;
    count += owned;
    sum = sum + Vec2{pattern.x[i], pattern.y[i]} * owned;
  }
  // A facet's columns can take in a split pixel where it won no sample; the mean would then divide
  // by zero.
  if (count == 0) return;
  Rgba color;
  ShadeRun(surface, split.x + double(sum.x / count), split.y + double(sum.y / count), {&color, 1});
  // A facet with 4 of 16 samples adds a quarter of its colour.
  split.color += color * (count / kSamples);
  split.hides += surface.hides * (count / kSamples);
}

template <class Channel, int kSamples>
void ShadePixels(const Scene& scene, Tile<kSamples>& tile, const Facet& facet, int number) {
  const ScanShape shape = MakeScanShape(facet);
  const Surface surface = MakeSurface(scene, facet);
  const Range rows = RowsOf(shape, tile.bounds);
  for (int y = rows.begin; y < rows.end; ++y) {
    const Range columns = ColumnsOf(shape, y, tile.bounds);
    for (int x = columns.begin; x < columns.end;) {
      const int* const owner = &tile.owner[tile.IndexOf(x, y)];
      // longestRun must lie from 1 to kLongestRun: `colors` holds no more, and at 0 whole pixels
      // would be passed over.
      const int* const limit = owner + std::min(surface.longestRun, columns.end - x);
      const int length = int(std::find_if(owner, limit, [&](int other) { return other != number; }) - owner);
      if (length > 0) {
        Rgba colors[kLongestRun];
        ShadeRun(surface, x + 0.5, y + 0.5, std::span(colors, length));
        Composite<Channel>(scene, x, y, std::span(colors, length), surface.hides);
      } else if (*owner < 0) {
        ShadeSamples(tile.splits[~*owner], surface, number);
      }
      x += std::max(length, 1);
    }
  }
}

template <class Channel, int kSamples>
void DrawTile(const Scene& scene, Tile<kSamples>& tile) {
  std::ranges::fill(tile.owner, 0);
  tile.splitCount = 0;
  int number = 0;
  ForEachFacet(scene, tile.bounds, [&](const Facet& facet) { ClaimPixels(tile, facet, ++number); });
  if (number == 0) return;

  // Numbers must match those of the first pass, so blind facets are counted too. They keep the
  // pixels they claimed, but add nothing to the destination.
  number = 0;
  ForEachFacet(scene, tile.bounds, [&](const Facet& facet) {
    ++number;
    if (facet.kind != FacetKind::kBlind) ShadePixels<Channel>(scene, tile, facet, number);
  });
  // Blended only once the shares are complete. Two opaque halves add up to hide everything;
  // blended one after the other, they would leave 0.5 * 0.5 = 0.25 of the destination.
  for (const SplitPixel<kSamples>& split : std::span(tile.splits, tile.splitCount)) {
    Composite<Channel>(scene, split.x, split.y, {&split.color, 1}, split.hides);
  }
}

template <int kSamples>
void DrawTiles(const Scene& scene) {
  static Tile<kSamples> tile;  // Too large for the host's stack. Every tile starts it afresh.
  for (int top = 0; top < scene.height; top += kTileHeight) {
    for (int left = 0; left < scene.width; left += kTileWidth) {
      tile.bounds = {left, top, std::min(left + kTileWidth, scene.width),
                     std::min(top + kTileHeight, scene.height)};
      AtDepth(scene.deep, [&]<class Channel>(Channel) { DrawTile<Channel>(scene, tile); });
    }
  }
}

}  // namespace

void DrawScene(const Scene& scene) {
  scene.highQuality ? DrawTiles<kHighQualitySamples>(scene) : DrawTiles<1>(scene);
}

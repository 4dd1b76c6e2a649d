// Reading and writing pixels of four channels, with straight alpha last.
#pragma once

#include <algorithm>
#include <cstdint>

#include "prismel/scene.h"
#include "prismel/vectors.h"

template <class Channel>
constexpr float kFull = sizeof(Channel) == 1 ? 255 : 32768;

template <class Channel>
Rgba LoadPixel(const Channel* pixel) {
  const __m128i zero = {};
  const __m128i words =
      sizeof(Channel) == 1 ? _mm_unpacklo_epi8(_mm_loadu_si32(pixel), zero) : _mm_loadu_si64(pixel);
  const Rgba straight = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero)) * (1 / kFull<Channel>);
  return straight * WithAlpha(AlphaOf(straight), kWhite);
}

template <class Channel>
void StorePixel(Channel* pixel, Rgba color) {
  if (color[3] != 1) color /= WithAlpha(AlphaOf(color), kWhite);
  const __m128i whole = _mm_cvttps_epi32(Saturate(color) * kFull<Channel> + 0.5f);
  if constexpr (sizeof(Channel) == 1) {
    _mm_storeu_si32(pixel, _mm_packus_epi16(_mm_packs_epi32(whole, whole), whole));
  } else {
    // SSE2 packs to signed words only, and 32768 is none: pack the negated values.
    const __m128i negated = _mm_sub_epi32(__m128i{}, whole);
    _mm_storeu_si64(pixel, _mm_sub_epi16(__m128i{}, _mm_packs_epi32(negated, negated)));
  }
}

// Calls `body` with a value of the channel type, so that a pixel loop is compiled once for each depth.
template <class Body>
void AtDepth(bool deep, Body&& body) {
  deep ? body(uint16_t{}) : body(uint8_t{});
}

// A texture or a frame. Positions are in its pixels; beyond its edges, the edge pixels go on.
struct Image {
  const void* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;  // In channels.
  bool deep = false;
  bool smooth = false;  // Filtered; otherwise the nearest pixel.
};

template <class Channel>
const Channel* PixelAt(const Image& image, int x, int y) {
  return static_cast<const Channel*>(image.pixels) + ptrdiff_t{y} * image.stride + 4 * x;
}

// What one pixel of the frame sees of an image: a tent that reaches to where its neighbours look. Under a
// narrower filter, the ticks on a small or steep body would turn into moire.
struct Footprint {
  float reachX = 1, reachY = 1;  // At 1 the filter is bilinear.
  float shear = 0;               // How far the tent's middle moves from one row to the next.
};

// From how far the image moves for one pixel across the frame and one down. Those two span an ellipse. Its
// axes are kept from shrinking below a pixel of the image, and from growing beyond what is worth reading.
inline Footprint MakeFootprint(Vec2 perX, Vec2 perY) {
  constexpr float kLongestReach = 32;
  const float xx = perX.x * perX.x + perY.x * perY.x;
  const float xy = perX.x * perX.y + perY.x * perY.y;
  const float yy = perX.y * perX.y + perY.y * perY.y;
  const float gap = std::sqrt((xx - yy) * (xx - yy) + 4 * xy * xy);  // Between the squares of the axes.
  const float minor = Clamp((xx + yy - gap) / 2, 1.0f, kLongestReach * kLongestReach);
  const float major = Clamp((xx + yy + gap) / 2, 1.0f, kLongestReach * kLongestReach);
  const float kept = Saturate((major - minor) / gap);
  const float tall = Clamp((major + minor + kept * (yy - xx)) / 2, minor, major);
  return {std::sqrt(major * minor / tall), std::sqrt(tall),
          Clamp(kept * xy / tall, -kLongestReach, kLongestReach)};
}

// The nearest position at which there are pixels, counted from the middle of the first.
inline Vec2 Within(const Image& image, Vec2 at) {
  return {Clamp(at.x - 0.5f, 0.0f, float(image.width - 1)),
          Clamp(at.y - 0.5f, 0.0f, float(image.height - 1))};
}

// The pixels of a row or column that lie within `reach` of anywhere from `low` to `high`.
inline Range Around(float low, float high, float reach, int size) {
  return {std::max(int(low + (1 - reach)), 0), std::min(int(high + (1 + reach)), size)};
}

// The narrowest tent, and by far the commonest, without the loops. `at` is from Within.
template <class Channel>
inline Rgba Bilinear(const Image& image, Vec2 at) {
  const int x = int(at.x);
  const int y = int(at.y);
  const Channel* const pixel = PixelAt<Channel>(image, x, y);
  const int right = x + 1 < image.width ? 4 : 0;
  const int below = y + 1 < image.height ? image.stride : 0;
  if ((pixel[3] | pixel[right + 3] | pixel[below + 3] | pixel[below + right + 3]) == 0) return Rgba{};
  const auto across = [&](const Channel* left) {
    return Mix(LoadPixel(left), LoadPixel(left + right), at.x - float(x));
  };
  return Mix(across(pixel), across(pixel + below), at.y - float(y));
}

// In the image's own channel order.
template <class Channel>
inline Rgba Filter(const Image& image, const Footprint& print, Vec2 at) {
  const Vec2 center = Within(image, at);
  if (!image.smooth) return LoadPixel(PixelAt<Channel>(image, int(center.x + 0.5f), int(center.y + 0.5f)));
  if (print.reachX * print.reachY < 1.001f) return Bilinear<Channel>(image, center);
  Rgba sum = {};
  float total = 0;
  const Range rows = Around(center.y, center.y, print.reachY, image.height);
  for (int y = rows.begin; y < rows.end; ++y) {
    const float down = float(y) - center.y;
    const float middle = center.x + print.shear * down;
    const Range columns = Around(middle, middle, print.reachX, image.width);
    for (int x = columns.begin; x < columns.end; ++x) {
      const float weight = (print.reachY - std::abs(down)) * (print.reachX - std::abs(float(x) - middle));
      const Channel* const pixel = PixelAt<Channel>(image, x, y);
      if (pixel[3]) sum += LoadPixel(pixel) * weight;
      total += weight;
    }
  }
  return sum / total;
}

// Whether Filter would find nothing anywhere within `margin` pixels of the box between two positions.
template <class Channel>
inline bool IsClear(const Image& image, const Footprint& print, Vec2 from, Vec2 to, float margin) {
  const Vec2 low = Within(image, {std::min(from.x, to.x), std::min(from.y, to.y)});
  const Vec2 high = Within(image, {std::max(from.x, to.x), std::max(from.y, to.y)});
  const Range rows = Around(low.y, high.y, margin + print.reachY, image.height);
  const Range columns =
      Around(low.x, high.x, margin + print.reachX + std::abs(print.shear) * print.reachY, image.width);
  for (int y = rows.begin; y < rows.end; ++y) {
    for (int x = columns.begin; x < columns.end; ++x) {
      if (PixelAt<Channel>(image, x, y)[3]) return false;
    }
  }
  return true;
}

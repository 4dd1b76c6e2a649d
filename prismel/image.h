// Reading and writing pixels of four channels, with straight alpha last.
#pragma once

#include <algorithm>
#include <cstdint>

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
  bool smooth = false;  // Bilinear; otherwise the nearest pixel.
};

// In the image's own channel order.
template <class Channel>
inline Rgba Sample(const Image& image, Vec2 at) {
  const float shift = image.smooth ? 0.5f : 0;
  const float x = Clamp(at.x - shift, 0.0f, float(image.width - 1));
  const float y = Clamp(at.y - shift, 0.0f, float(image.height - 1));
  const int column = int(x);
  const int row = int(y);
  const Channel* const pixel =
      static_cast<const Channel*>(image.pixels) + ptrdiff_t{row} * image.stride + 4 * column;
  if (!image.smooth) return LoadPixel(pixel);

  const int right = column + 1 < image.width ? 4 : 0;
  const int below = row + 1 < image.height ? image.stride : 0;
  // Most of a scale's texture is empty.
  if ((pixel[3] | pixel[right + 3] | pixel[below + 3] | pixel[below + right + 3]) == 0) return Rgba{};
  const auto across = [&](const Channel* left) {
    return Mix(LoadPixel(left), LoadPixel(left + right), x - float(column));
  };
  return Mix(across(pixel), across(pixel + below), y - float(row));
}

// The grid of samples that covers what one pixel of the frame sees of a texture. Where a body is small or
// steep, a single sample would turn the ticks into moire.
struct Footprint {
  int countX = 1, countY = 1;
  Vec2 stepX = {}, stepY = {};
  Vec2 first = {};  // From the middle.
  float weight = 1;
};

// From how far the texture moves for one pixel across the frame and one down.
inline Footprint MakeFootprint(Vec2 perX, Vec2 perY) {
  constexpr float kMostSamples = 8;
  const auto count = [&](Vec2 v) {
    return int(Clamp(std::sqrt(v.x * v.x + v.y * v.y) + 0.6f, 1.0f, kMostSamples));
  };
  Footprint print = {count(perX), count(perY)};
  print.stepX = perX * (1 / float(print.countX));
  print.stepY = perY * (1 / float(print.countY));
  print.first = print.stepX * (float(1 - print.countX) / 2) + print.stepY * (float(1 - print.countY) / 2);
  print.weight = 1 / float(print.countX * print.countY);
  return print;
}

template <class Channel>
inline Rgba Filter(const Image& image, const Footprint& print, Vec2 at) {
  if (print.weight == 1) return Sample<Channel>(image, at);
  Rgba sum = {};
  for (int j = 0; j < print.countY; ++j) {
    const Vec2 start = at + print.first + print.stepY * float(j);
    for (int i = 0; i < print.countX; ++i) sum += Sample<Channel>(image, start + print.stepX * float(i));
  }
  return sum * print.weight;
}

#pragma once

#include <emmintrin.h>

#include <cmath>

// Red, green, blue and alpha from 0 to 1, in one SSE register. Premultiplied unless said otherwise.
using Rgba = __v4sf;

constexpr Rgba kWhite = {1, 1, 1, 1};

inline Rgba Opaque(const float (&color)[3]) { return Rgba{color[0], color[1], color[2], 1}; }
inline Rgba AlphaOf(Rgba color) { return _mm_shuffle_ps(color, color, _MM_SHUFFLE(3, 3, 3, 3)); }
inline Rgba Mix(Rgba from, Rgba to, float share) { return from + (to - from) * share; }
inline Rgba Over(Rgba front, Rgba back) { return front + back * (kWhite - AlphaOf(front)); }

// `alpha` in place of the colour's own.
inline Rgba WithAlpha(Rgba color, Rgba alpha) { return __builtin_shufflevector(color, alpha, 0, 1, 2, 7); }

// The clamps give their lower bound for NaN.
inline Rgba Saturate(Rgba color) { return _mm_min_ps(_mm_max_ps(color, Rgba{}), kWhite); }

template <class Real>
Real Clamp(Real value, Real low, Real high) {
  const Real raised = value > low ? value : low;
  return raised < high ? raised : high;
}

inline float Saturate(float value) { return Clamp(value, 0.0f, 1.0f); }

struct Vec2 {
  float x, y;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }

struct Vec3 {
  float x, y, z;

  bool operator==(const Vec3&) const = default;
};

constexpr Vec3 kToViewer = {0, 0, 1};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator*(Vec3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// `fallback` when the vector has no direction.
inline Vec3 UnitOr(Vec3 v, Vec3 fallback) {
  const float length = std::sqrt(Dot(v, v));
  return length > 0 && length < INFINITY ? v * (1 / length) : fallback;
}

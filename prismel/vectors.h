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
inline Rgba Screen(Rgba color, Rgba light) { return color + light * (kWhite - color); }

// `alpha` in place of the colour's own.
inline Rgba WithAlpha(Rgba color, Rgba alpha) { return __builtin_shufflevector(color, alpha, 0, 1, 2, 7); }

// The clamps give their lower bound for NaN.
inline __v4sf Clamp(__v4sf values, __v4sf low, __v4sf high) {
  return _mm_min_ps(_mm_max_ps(values, low), high);
}

// Written with comparisons, it would become branches.
inline float Clamp(float value, float low, float high) {
  return Clamp(_mm_set1_ps(value), _mm_set1_ps(low), _mm_set1_ps(high))[0];
}

inline double Clamp(double value, double low, double high) {
  const double raised = value > low ? value : low;
  return raised < high ? raised : high;
}

inline Rgba Saturate(Rgba color) { return Clamp(color, Rgba{}, kWhite); }
inline float Saturate(float value) { return Clamp(value, 0.0f, 1.0f); }

// Like Saturate, without its two kinks.
inline float Smoothstep(float value) {
  const float inside = Saturate(value);
  return inside * inside * (3 - 2 * inside);
}

// From 0 up it rises ever more slowly towards 1, where Saturate would clip.
inline Rgba RollOff(Rgba color) { return kWhite - kWhite / (kWhite + _mm_max_ps(color, Rgba{})); }

struct Vec2 {
  float x, y;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }

struct Vec3 {
  float x, y, z;
};

constexpr Vec3 kToViewer = {0, 0, 1};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// What is left of `v` at right angles to `unit`.
inline Vec3 Across(Vec3 v, Vec3 unit) { return v - unit * Dot(v, unit); }

// A vector without length stays so.
inline Vec3 Unit(Vec3 v) { return v * (1 / std::sqrt(Dot(v, v) + 1e-20f)); }

// `fallback` when the vector has no direction.
inline Vec3 UnitOr(Vec3 v, Vec3 fallback) {
  const float length = std::sqrt(Dot(v, v));
  return length > 0 && length < INFINITY ? v * (1 / length) : fallback;
}

/*
 * Tips and turns the normals of a span of points by pseudo-random amounts that depend on the frame
 * index. Each call restarts the generator from the same seed and spends three draws on a point, so
 * a point's wobble follows from its place in the span; reordering points or draws changes the
 * picture.
 */
#include "render3d/oscillation.h"

#include "platform/numbers.h"
#include "render3d/mesh.h"
#include "render3d/transforms.h"

namespace {

constexpr uint32_t kOscillationSeed = 100;

// From 0 to 32767. Stored projects look as they do because of this very sequence.
int NextRandom(uint32_t& state) {
  state = state * 214013 + 2531011;
  return int(state >> 16 & 0x7FFF);
}

struct Wobble {
  float tiltAngle;
  Rotation tilt, turn;
};

// The first draw from the seed is 365, which gives a tilt of (365 - 500) / 5000 = -0.027 times the
// amplitude for a ruler, and -0.27 times for a ring.
Wobble NextWobble(uint32_t& state, const OscillationParams& params, float tiltDivisor) {
  const float tilt = float(NextRandom(state) % 1000 - 500) * params.amplitude / tiltDivisor;
  const float phase = float(Radians(NextRandom(state) % 360));
  const float rate = float(NextRandom(state) % 1000 - 500) * params.frequency / 1000;
  return {tilt, MakeRotation(tilt), MakeRotation(float(params.frameIndex) * rate + phase)};
}

// Tipping has to come first: a normal along z has no nx or ny for the turn to act on.
void TipAndTurn(__Point3ds& point, const Wobble& wobble) {
  Rotate(wobble.tilt, point.nz, point.ny);
  Rotate(wobble.turn, point.nx, point.ny);
}

}  // namespace

void OscillateRulerNormals(std::span<__Point3ds> points, const OscillationParams& params) {
  if (params.amplitude == 0) return;
  uint32_t state = kOscillationSeed;
  for (__Point3ds& point : points) TipAndTurn(point, NextWobble(state, params, 5000));
}

void OscillateRingNormals(std::span<__Point3ds> points, const OscillationParams& params) {
  if (params.amplitude == 0) return;
  uint32_t state = kOscillationSeed;
  for (__Point3ds& point : points) {
    const Wobble wobble = NextWobble(state, params, 500);
    TipAndTurn(point, wobble);
    // The lean's z is the cosine of the tilt, so small tilts pull the normal strongly towards +z.
    const Vec3 lean = {wobble.tiltAngle * wobble.turn.cosine, wobble.tiltAngle * wobble.turn.sine,
                       wobble.tilt.cosine};
    SetNormal(point, Normalized(NormalOf(point) + lean));
  }
}

void OscillateSetSquareNormals(std::span<__Point3ds> points, const OscillationParams& params) {
  // Point 9 gets the first draws of the sequence. The span must hold at least 13 points.
  OscillateRingNormals(points.subspan(9, 4), params);
}

#include "prismel/shading.h"

#include <utility>

namespace {

// A quantity that changes evenly along a run.
template <class Value>
struct Ramp {
  Value start, step;

  Value operator[](int i) const { return start + step * float(i); }
  Value Next() { return std::exchange(start, start + step); }
};

// The stages below each make one pass over a run.
struct Run {
  double x, y;
  int count;
  Ramp<Vec2> place, uv;
  Ramp<Vec3> normal;  // Not of unit length.
  Ramp<Rgba> light, highlight;
  Rgba* color;
  Rgba behind[kLongestRun];  // What glass shows.
};

void Interpolate(const Surface& surface, Run& run) {
  const auto at = [&](const Plane& plane) { return float(plane.At(run.x, run.y)); };
  const auto& [nx, ny, nz] = surface.normal;
  run.normal = {{at(nx), at(ny), at(nz)}, {float(nx.perX), float(ny.perX), float(nz.perX)}};
  run.uv = {{at(surface.u), at(surface.v)}, {float(surface.u.perX), float(surface.v.perX)}};
  run.place = {Vec2{float(run.x - surface.center.x), float(run.y - surface.center.y)} * surface.placePerPixel,
               {surface.placePerPixel, 0}};
}

Vec2 InPixels(Vec2 uv, const Image& image) { return {uv.x * float(image.width), uv.y * float(image.height)}; }

Vec2 Wrap(Vec2 uv, Vec2 limit) {
  const Vec2 inside = {Clamp(uv.x, 0.0f, limit.x), Clamp(uv.y, 0.0f, limit.y)};
  return {inside.x - float(int(inside.x)), inside.y - float(int(inside.y))};
}

// Calls `visit(i, at)` for each pixel of the run whose place `at` in the scale or its bump map may have ink
// within `margin`. Most of such a map is empty, and unless it repeats, a stretch's ends tell where it lies.
template <class Channel, class Visit>
void ForEachInked(const Surface& surface, const Map& map, float margin, const Run& run, Visit&& visit) {
  constexpr int kStretch = 8;
  const bool repeats = surface.uvLimit.x > 1 || surface.uvLimit.y > 1;
  const Ramp<Vec2> at = {InPixels(run.uv.start, map.image), InPixels(run.uv.step, map.image)};
  const auto isClear = [&](int begin, int end) {
    return !repeats && IsClear<Channel>(map.image, map.footprint, at[begin], at[end - 1], margin);
  };
  if (run.count > kStretch && isClear(0, run.count)) return;
  for (int begin = 0; begin < run.count; begin += kStretch) {
    const int end = std::min(begin + kStretch, run.count);
    if (isClear(begin, end)) continue;
    for (int i = begin; i < end; ++i)
      visit(i, repeats ? InPixels(Wrap(run.uv[i], surface.uvLimit), map.image) : at[i]);
  }
}

// Textures keep blue first.
Rgba FromTexture(Rgba texel) { return __builtin_shufflevector(texel, texel, 2, 1, 0, 3); }

// Exact at the two ends, and even between them.
void Light(const Surface& surface, Run& run) {
  const auto shadeAt = [&](int i) { return ShadeAt(surface.lighting, run.place[i], Unit(run.normal[i])); };
  const Shade first = shadeAt(0);
  const Shade last = run.count > 1 ? shadeAt(run.count - 1) : first;
  const float share = 1 / float(std::max(run.count - 1, 1));
  const auto between = [&](Rgba from, Rgba to) { return Ramp<Rgba>{from, (to - from) * share}; };
  run.light = between(first.light, last.light);
  run.highlight = between(first.highlight, last.highlight);
  Ramp body = between(first.body, last.body);
  for (Rgba& color : std::span(run.color, run.count)) color = body.Next();
}

// Red, green and blue each from their own place.
template <class Channel>
Rgba FilterParted(const Map& map, Vec2 at, Vec2 parting) {
  const auto look = [&](float side) {
    return Filter<Channel>(map.image, map.footprint, at + parting * side);
  };
  const Rgba green = look(0);
  if (parting.x == 0 && parting.y == 0) return green;
  const Rgba red = look(-1);
  const Rgba blue = look(1);
  return Rgba{red[0], green[1], blue[2], std::max({red[3], green[3], blue[3]})};
}

// Soft slanted bands of light, as of windows mirrored in a pane, which wander as the glass turns. From 0
// to 1.
float Sheen(Vec2 inFrameWidths, Vec2 lean) {
  const float phase = 8 + 2.2f * (inFrameWidths.x + 0.7f * inFrameWidths.y) + 0.9f * (lean.x + lean.y);
  const float inside = Clamp(phase, 0.0f, 1e6f);
  const float smooth = Smoothstep(std::abs(2 * (inside - float(int(inside))) - 1));
  return smooth * smooth;
}

// The body stays as a tint, a sheen and a haze, which thickens where the glass is seen at a slant.
void SeeThrough(const Surface& surface, Run& run) {
  constexpr float kHaze = 0.1f;
  constexpr float kRimHaze = 0.55f;
  constexpr float kSheen = 0.3f;
  const Glass& glass = surface.glass;
  AtDepth(glass.behind.image.deep, [&]<class Channel>(Channel) {
    for (int i = 0; i < run.count; ++i) {
      const Vec3 normal = Unit(run.normal[i]);
      const Vec2 lean = {normal.x, normal.y};
      const float steepness = std::sqrt(lean.x * lean.x + lean.y * lean.y);
      const Vec2 shift = lean * (glass.shift * (1 + glass.bend * steepness));
      const Vec2 at = {float(run.x + i), float(run.y)};
      run.behind[i] = FilterParted<Channel>(glass.behind, at + shift, shift * glass.spread);
      const float haze = kHaze + kRimHaze * Saturate(1 - normal.z);
      const float sheen = kSheen * (0.3f + Sheen(at * (1 / surface.frameSize.x), lean));
      const Rgba hazy = Mix(run.behind[i] * glass.tint, run.color[i], haze);
      run.color[i] = Screen(hazy, Saturate(run.light[i]) * sheen);
    }
  });
}

void Reflect(const Surface& surface, Run& run) {
  const Map& map = surface.reflection;
  const float strength = Saturate(map.strength);
  const auto place = [](float normal, double position, float size) {
    return 0.5f + kNormalReach * normal + kFrameReach * (float(position) / size - 0.5f);
  };
  AtDepth(map.image.deep, [&]<class Channel>(Channel) {
    for (int i = 0; i < run.count; ++i) {
      const Vec3 normal = Unit(run.normal[i]);
      const Vec2 uv = {place(normal.x, run.x + i, surface.frameSize.x),
                       place(normal.y, run.y, surface.frameSize.y)};
      const Rgba mirrored = FromTexture(Filter<Channel>(map.image, map.footprint, InPixels(uv, map.image)));
      run.color[i] = Over(mirrored * strength, run.color[i]);
    }
  });
}

// Screened on, so that highlights approach white without burning out.
void Shine(Run& run) {
  Ramp highlight = run.highlight;
  for (Rgba& color : std::span(run.color, run.count)) color = Screen(color, highlight.Next());
}

// The height is the bump map's alpha. A slope lightens or darkens what is there by the light that it gains or
// loses. It moves no reflection, refraction or highlight: within a pixel those would leap, and sparkle.
void Emboss(const Surface& surface, Run& run) {
  constexpr float kTiltPerStrength = 350;
  constexpr float kContrast = 4.5f;
  const Map& bump = surface.bump;
  AtDepth(bump.image.deep, [&]<class Channel>(Channel) {
    ForEachInked<Channel>(surface, bump, 1, run, [&](int i, Vec2 at) {
      const auto height = [&](Vec2 offset) {
        return Filter<Channel>(bump.image, bump.footprint, at + offset)[3];
      };
      const auto slope = [&](Vec2 step) { return (height(step) - height(step * -1)) / 2; };
      const Vec3 uphill = surface.towardsU * slope({1, 0}) + surface.towardsV * slope({0, 1});
      if (Dot(uphill, uphill) == 0) return;
      const Vec3 tilted = Unit(Unit(run.normal[i]) + uphill * (-kTiltPerStrength * bump.strength));
      const Rgba light = ShadeAt(surface.lighting, run.place[i], tilted).light;
      const Rgba gain = WithAlpha((light - run.light[i]) * kContrast, Rgba{});
      const Rgba color = run.color[i];
      run.color[i] += (AlphaOf(color) - color) * RollOff(gain) - color * RollOff(-gain);
    });
  });
}

// Print is matt: it lies over highlights and reflections, and stays legible in them.
void Print(const Surface& surface, Run& run) {
  const Map scale = surface.scale;
  const float strength = Saturate(scale.strength);
  AtDepth(scale.image.deep, [&]<class Channel>(Channel) {
    ForEachInked<Channel>(surface, scale, 0, run, [&](int i, Vec2 at) {
      const Rgba ink = Filter<Channel>(scale.image, scale.footprint, at);
      if (ink[3] != 0)
        run.color[i] =
            Over(FromTexture(ink) * surface.lighting.ink.To(OnPrint(run.light[i])) * strength, run.color[i]);
    });
  });
}

void Fade(const Surface& surface, Run& run) {
  const bool isGlass = surface.glass.behind.image.pixels;
  for (int i = 0; i < run.count; ++i)
    run.color[i] = Mix(isGlass ? run.behind[i] : Rgba{}, run.color[i], surface.opacity);
}

}  // namespace

void ShadeRun(const Surface& surface, double x, double y, std::span<Rgba> colors) {
  Run run;
  run.x = x;
  run.y = y;
  run.count = int(colors.size());
  run.color = colors.data();
  Interpolate(surface, run);
  Light(surface, run);
  if (surface.glass.behind.image.pixels) SeeThrough(surface, run);
  if (surface.reflection.image.pixels) Reflect(surface, run);
  Shine(run);
  if (surface.bump.image.pixels) Emboss(surface, run);
  if (surface.scale.image.pixels) Print(surface, run);
  if (surface.opacity < 1) Fade(surface, run);
}

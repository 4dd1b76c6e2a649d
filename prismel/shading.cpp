#include "prismel/shading.h"

namespace {

// The stages below each make one pass over a run. Numbers lie in arrays of their own, so that the compiler
// can take several pixels at a time.
struct Run {
  double x, y;
  int count;
  float u[kLongestRun], v[kLongestRun];  // From 0 to 1.
  float nx[kLongestRun], ny[kLongestRun], nz[kLongestRun];
  Rgba light[kLongestRun];
  Rgba highlight[kLongestRun];
  Rgba behind[kLongestRun];  // What glass shows.
  Rgba color[kLongestRun];

  Vec3 Normal(int i) const { return {nx[i], ny[i], nz[i]}; }

  // A normal without length stays so, and is lit as if at right angles to everything.
  void SetNormal(int i, Vec3 normal) {
    const Vec3 unit = normal * (1 / std::sqrt(Dot(normal, normal) + 1e-20f));
    nx[i] = unit.x;
    ny[i] = unit.y;
    nz[i] = unit.z;
  }
};

// A plane along the run.
struct Ramp {
  float start, step;

  float operator[](int i) const { return start + step * float(i); }
};

Ramp Along(const Run& run, const Plane& plane) { return {float(plane.At(run.x, run.y)), float(plane.perX)}; }

Vec2 InPixels(Vec2 uv, const Image& image) { return {uv.x * float(image.width), uv.y * float(image.height)}; }

// Textures keep blue first.
Rgba FromTexture(Rgba texel) { return __builtin_shufflevector(texel, texel, 2, 1, 0, 3); }

void InterpolateCoordinates(const Surface& surface, Run& run) {
  const auto wrap = [](float value, float limit) {
    const float inside = Clamp(value, 0.0f, limit);
    return inside - float(int(inside));
  };
  const Ramp u = Along(run, surface.u);
  const Ramp v = Along(run, surface.v);
  const Vec2 limit = surface.uvLimit;
  for (int i = 0; i < run.count; ++i) {
    run.u[i] = wrap(u[i], limit.x);
    run.v[i] = wrap(v[i], limit.y);
  }
}

void InterpolateNormals(const Surface& surface, Run& run) {
  const Ramp x = Along(run, surface.normal[0]);
  const Ramp y = Along(run, surface.normal[1]);
  const Ramp z = Along(run, surface.normal[2]);
  for (int i = 0; i < run.count; ++i) run.SetNormal(i, {x[i], y[i], z[i]});
}

// The height is the bump map's alpha.
void TiltNormals(const Surface& surface, Run& run) {
  constexpr float kTiltPerStrength = 350;
  const Map& bump = surface.bump;
  const float tilt = -kTiltPerStrength * bump.strength;
  AtDepth(bump.image.deep, [&]<class Channel>(Channel) {
    for (int i = 0; i < run.count; ++i) {
      const Vec2 at = InPixels({run.u[i], run.v[i]}, bump.image);
      const auto height = [&](Vec2 offset) {
        return Filter<Channel>(bump.image, bump.footprint, at + offset)[3];
      };
      const auto slope = [&](Vec2 step) { return (height(step) - height(step * -1)) / 2; };
      const Vec3 uphill = surface.towardsU * slope({1, 0}) + surface.towardsV * slope({0, 1});
      run.SetNormal(i, run.Normal(i) + uphill * tilt);
    }
  });
}

void Light(const Lighting lighting, bool varies, Run& run) {
  const int count = varies ? run.count : 1;
  float exposure[kLampCount][kLongestRun];
  float gloss[kLampCount][kLongestRun];
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    for (int i = 0; i < count; ++i) {
      exposure[lamp][i] = Exposure(lighting.lamps[lamp], run.Normal(i));
      gloss[lamp][i] = Gloss(lighting.lamps[lamp], lighting.tightness, run.Normal(i));
    }
  }
  const auto& [first, second] = lighting.lamps;
  Rgba light = {};
  Rgba highlight = {};
  for (int i = 0; i < run.count; ++i) {
    if (i < count) {
      light = first.color * exposure[0][i] + second.color * exposure[1][i];
      highlight = Saturate(first.highlight * gloss[0][i] + second.highlight * gloss[1][i]);
    }
    run.light[i] = light;
    run.highlight[i] = highlight;
    run.color[i] = lighting.body.To(light);
  }
}

// Red, green and blue each from their own place.
template <class Channel>
Rgba SampleParted(const Image& image, Vec2 at, Vec2 parting) {
  const Rgba green = Sample<Channel>(image, at);
  if (parting.x == 0 && parting.y == 0) return green;
  const Rgba red = Sample<Channel>(image, at + parting * -1);
  const Rgba blue = Sample<Channel>(image, at + parting);
  return Rgba{red[0], green[1], blue[2], std::max({red[3], green[3], blue[3]})};
}

// Soft slanted bands of light, as of windows mirrored in a pane, which wander as the glass turns. From 0
// to 1.
float Sheen(Vec2 inFrameWidths, Vec2 lean) {
  const float phase = 8 + 2.2f * (inFrameWidths.x + 0.7f * inFrameWidths.y) + 0.9f * (lean.x + lean.y);
  const float inside = Clamp(phase, 0.0f, 1e6f);
  const float ridge = std::abs(2 * (inside - float(int(inside))) - 1);
  const float smooth = ridge * ridge * (3 - 2 * ridge);
  return smooth * smooth;
}

// The body stays as a tint, a sheen and a haze, which thickens where the glass is seen at a slant.
void SeeThrough(const Surface& surface, Run& run) {
  constexpr float kHaze = 0.1f;
  constexpr float kRimHaze = 0.55f;
  constexpr float kSheen = 0.3f;
  const Glass& glass = surface.glass;
  AtDepth(glass.behind.deep, [&]<class Channel>(Channel) {
    for (int i = 0; i < run.count; ++i) {
      const Vec2 lean = {run.nx[i], run.ny[i]};
      const float steepness = std::sqrt(lean.x * lean.x + lean.y * lean.y);
      const Vec2 shift = lean * (glass.shift * (1 + glass.bend * steepness));
      const Vec2 at = {float(run.x + i), float(run.y)};
      run.behind[i] = SampleParted<Channel>(glass.behind, at + shift, shift * glass.spread);
      const float haze = kHaze + kRimHaze * Saturate(1 - run.nz[i]);
      const float sheen = kSheen * (0.3f + Sheen(at * (1 / surface.frameSize.x), lean));
      const Rgba hazy = Mix(run.behind[i] * glass.tint, run.color[i], haze);
      run.color[i] = hazy + (kWhite - hazy) * (Saturate(run.light[i]) * sheen);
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
      const Vec2 uv = {place(run.nx[i], run.x + i, surface.frameSize.x),
                       place(run.ny[i], run.y, surface.frameSize.y)};
      const Rgba mirrored = FromTexture(Filter<Channel>(map.image, map.footprint, InPixels(uv, map.image)));
      run.color[i] = Over(mirrored * strength, run.color[i]);
    }
  });
}

// Screened on, so that highlights approach white without burning out.
void Shine(Run& run) {
  for (int i = 0; i < run.count; ++i) run.color[i] += run.highlight[i] * (kWhite - run.color[i]);
}

// Print is matt: it lies over highlights and reflections, and stays legible in them.
void Print(const Map scale, const Response response, Run& run) {
  const float strength = Saturate(scale.strength);
  AtDepth(scale.image.deep, [&]<class Channel>(Channel) {
    for (int i = 0; i < run.count; ++i) {
      const Rgba ink =
          Filter<Channel>(scale.image, scale.footprint, InPixels({run.u[i], run.v[i]}, scale.image));
      if (ink[3] != 0)
        run.color[i] = Over(FromTexture(ink) * response.To(OnPrint(run.light[i])) * strength, run.color[i]);
    }
  });
}

void Fade(const Surface& surface, const Run& run, std::span<Fragment> fragments) {
  const bool isGlass = surface.glass.behind.pixels;
  const float opacity = surface.opacity;
  for (int i = 0; i < run.count; ++i) {
    fragments[i].color = Mix(isGlass ? run.behind[i] : Rgba{}, run.color[i], opacity);
    fragments[i].hides = isGlass ? 1 : opacity;
  }
}

}  // namespace

void ShadeRun(const Surface& surface, double x, double y, std::span<Fragment> fragments) {
  Run run;
  run.x = x;
  run.y = y;
  run.count = int(fragments.size());
  if (surface.scale.image.pixels || surface.bump.image.pixels) InterpolateCoordinates(surface, run);
  InterpolateNormals(surface, run);
  if (surface.bump.image.pixels) TiltNormals(surface, run);
  Light(surface.lighting, surface.varies, run);
  if (surface.glass.behind.pixels) SeeThrough(surface, run);
  if (surface.reflection.image.pixels) Reflect(surface, run);
  Shine(run);
  if (surface.scale.image.pixels) Print(surface.scale, surface.lighting.ink, run);
  Fade(surface, run, fragments);
}

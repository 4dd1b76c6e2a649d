#include "prismel/lighting.h"

#include <algorithm>

namespace {

// In frame widths.
constexpr float kLampDistance = 1.2f;
constexpr float kViewerDistance = 0.7f;

// Tuned on the effects' defaults: shininess 1.5 of 10 and shine strength 10 of 50.
constexpr float kAmbientShare = 0.2f;
constexpr float kGlowPerStrength = 0.5f;
constexpr float kHighlightPerStrength = 0.12f;
constexpr float kLoosestHighlight = 1;
constexpr float kTightnessPerShininess = 2.5f;

float Square(float value) { return value * value; }

Lamp MakeLamp(const light3ds& light) {
  const Vec3 direction = UnitOr({light.position[0], light.position[1], light.position[2]}, kToViewer);
  return {direction * kLampDistance, Unit({-direction.y, direction.x, 0}),
          Opaque(light.color) * light.multiplier};
}

// Self-illumination moves it towards `unlit`.
Response MakeResponse(Rgba ambient, Rgba perLight, Rgba unlit, float selfIllumination) {
  return {WithAlpha(Mix(ambient, unlit, selfIllumination), kWhite),
          WithAlpha(perLight * (1 - selfIllumination), Rgba{})};
}

// Not all of a light comes straight from it. Some wraps around the body, as from the room, so that no face is
// plain black; some comes back from the viewer's side, which sets a top apart from a shallow bevel.
float Exposure(float facing, float frontal) {
  constexpr float kDirect = 0.6f;
  constexpr float kWrapped = 0.3f;
  constexpr float kFrontal = 0.1f;
  return kDirect * Saturate(facing) + kWrapped / 2 * (facing + 1) + kFrontal * frontal;
}

// From 0 to 1, by how far the viewer's mirrored gaze misses the lamp. It fades out towards the side in
// shadow.
float Gloss(const Lamp& lamp, float tightness, float facing, Vec3 miss) {
  constexpr float kForgivenAlong = 0.84f;
  if (facing <= 0) return 0;
  const float missed = Dot(miss, miss) - kForgivenAlong * Square(Dot(miss, lamp.along));
  return Smoothstep(3 * facing) / Square(1 + tightness * missed);
}

}  // namespace

Lighting MakeLighting(const material3ds& material, std::span<const light3ds> lights) {
  const Rgba ambient = Opaque(material.ambient) * kAmbientShare;
  const Rgba diffuse = Opaque(material.diffuse);
  const float selfIllumination = Saturate(material.selfIllumination);
  const auto lamp = [&](size_t i) { return MakeLamp(i < lights.size() ? lights[i] : light3ds()); };
  const Rgba specular = Opaque(material.specular) * material.shineStrength;
  return {.lamps = {lamp(0), lamp(1)},
          .body = MakeResponse(ambient, diffuse, diffuse, selfIllumination),
          .ink = MakeResponse(ambient, kWhite, kWhite, selfIllumination),
          .highlight = specular * kHighlightPerStrength,
          .glow = specular * diffuse * diffuse * kGlowPerStrength,
          .tightness = kLoosestHighlight + kTightnessPerShininess * Clamp(material.shininess, 0.0f, 1000.0f)};
}

Lighting MakeUnlit(const material3ds& material) {
  Lighting lighting = MakeLighting(material, {});
  lighting.body.inDark = Opaque(material.diffuse);
  lighting.ink.inDark = kWhite;
  return lighting;
}

Shade ShadeAt(const Lighting& lighting, Vec2 place, Vec3 normal) {
  // The room is mirrored too: faintly all round, which keeps the shade warm, and more behind the viewer.
  constexpr float kRoomGlow = 0.02f;
  constexpr float kFrontalGlow = 0.08f;
  const Vec3 toCenter = {-place.x, -place.y, 0};
  const Vec3 toViewer = Unit(toCenter + kToViewer * kViewerDistance);
  const Vec3 mirrored = toViewer - Across(toViewer, normal) * 2;
  const float frontal = Square(Square(normal.z));
  Rgba light = {}, wide = {}, narrow = {};
  for (const Lamp& lamp : lighting.lamps) {
    const Vec3 toLamp = Unit(toCenter + lamp.position);
    const float facing = Dot(normal, toLamp);
    const float gloss = Gloss(lamp, lighting.tightness, facing, mirrored - toLamp);
    light += lamp.color * Exposure(facing, frontal);
    wide += lamp.color * (gloss + kRoomGlow + kFrontalGlow * frontal * frontal);
    narrow += lamp.color * (gloss * gloss);
  }
  const Rgba highlight = RollOff(lighting.highlight * narrow);
  // On glass a highlight is as opaque as it is bright.
  const float brightest = std::max({highlight[0], highlight[1], highlight[2]});
  return {light, Screen(lighting.body.To(light), RollOff(lighting.glow * wide)),
          WithAlpha(highlight, kWhite * brightest)};
}

#include "prismel/lighting.h"

#include <algorithm>

namespace {

// Tuned on the effects' defaults: shininess 1.5 of 10 and shine strength 10 of 50.
constexpr float kAmbientShare = 0.2f;
constexpr float kHighlightPerStrength = 0.04f;
constexpr float kLoosestHighlight = 0.75f;
constexpr float kTightnessPerShininess = 2;

Lamp MakeLamp(const light3ds& light, const material3ds& material) {
  const Vec3 direction = UnitOr({light.position[0], light.position[1], light.position[2]}, kToViewer);
  const Rgba color = Opaque(light.color) * light.multiplier;
  const Rgba highlight = color * Opaque(material.specular) * (kHighlightPerStrength * material.shineStrength);
  // On glass a highlight is as opaque as it is bright.
  const float brightest = std::max({highlight[0], highlight[1], highlight[2]});
  return {direction, UnitOr(direction + kToViewer, direction), color,
          WithAlpha(highlight, kWhite * brightest)};
}

// Self-illumination moves it towards `unlit`.
Response MakeResponse(Rgba ambient, Rgba perLight, Rgba unlit, float selfIllumination) {
  return {WithAlpha(Mix(ambient, unlit, selfIllumination), kWhite),
          WithAlpha(perLight * (1 - selfIllumination), Rgba{})};
}

}  // namespace

Lighting MakeLighting(const material3ds& material, std::span<const light3ds> lights) {
  const Rgba ambient = Opaque(material.ambient) * kAmbientShare;
  const Rgba diffuse = Opaque(material.diffuse);
  const float selfIllumination = Saturate(material.selfIllumination);
  const auto lamp = [&](size_t i) { return MakeLamp(i < lights.size() ? lights[i] : light3ds(), material); };
  return {.lamps = {lamp(0), lamp(1)},
          .body = MakeResponse(ambient, diffuse, diffuse, selfIllumination),
          .ink = MakeResponse(ambient, kWhite, kWhite, selfIllumination),
          .tightness = kLoosestHighlight + kTightnessPerShininess * Clamp(material.shininess, 0.0f, 1000.0f)};
}

Lighting MakeUnlit(const material3ds& material) {
  Lighting lighting = MakeLighting(material, {});
  lighting.body.inDark = Opaque(material.diffuse);
  lighting.ink.inDark = kWhite;
  return lighting;
}

/*
 * Fills the records for materials, lights and textures, and moves a mesh to its place in the
 * picture. MakeSceneRecords comes first and gives every material the same settings; AttachMap then
 * adds the textures and maps that can tell them apart. PlaceBody works on the points alone.
 * Coordinates count from the centre of the picture, and the lights stand at a fixed distance from
 * that origin.
 */
#include "render3d/scene.h"

#include <cmath>
#include <string_view>

#include "platform/numbers.h"
#include "render3d/transforms.h"

namespace {

constexpr double kLightDistance = 2000;
constexpr double kBackupLightElevation = Radians(-25);

template <size_t kSize>
void SetName(char (&field)[kSize], std::string_view name) {
  // Stops one short of the field's size and writes no terminator, so the field must be zero
  // beforehand. A field of 4 would take "Bum" from "Bump".
  for (size_t i = 0; i < name.size() && i + 1 < kSize; ++i) field[i] = name[i];
}

void SetColor(float (&field)[3], UnitColor color) {
  field[0] = color.red;
  field[1] = color.green;
  field[2] = color.blue;
}

light3ds MakeLight(const char* name, const LightSettings& settings, double azimuth, double elevation) {
  // The part of the distance that lies in the xy plane. Azimuth 0 and elevation 0 give (2000, 0,
  // 0), and a positive elevation lifts the light towards +z.
  const float across = float(kLightDistance * std::cos(elevation));
  light3ds light = {.position = {float(std::cos(azimuth) * across), float(std::sin(azimuth) * across),
                                 float(kLightDistance * std::sin(elevation))},
                    .multiplier = settings.multiplier};
  SetName(light.name, name);
  SetColor(light.color, settings.color);
  return light;
}

void FillMaterial(material3ds& material, const MaterialSettings& settings) {
  SetColor(material.ambient, settings.ambient);
  SetColor(material.diffuse, settings.diffuse);
  SetColor(material.specular, settings.specular);
  material.shininess = settings.shininess;
  material.shineStrength = settings.shineStrength;
  material.transparency = settings.transparency;
  material.selfIllumination = settings.selfIllumination;
}

}  // namespace

SceneRecords MakeSceneRecords(const MaterialSettings& material, const GlassProp& glass,
                              const LightSettings& light) {
  SceneRecords records;
  for (int m = 0; m < kMaxMaterials; ++m) {
    FillMaterial(records.materials[m], material);
    records.glass[m] = glass;
  }
  records.lights[records.lightCount++] = MakeLight("LightOne", light, light.azimuth, light.elevation);
  if (light.backup) {
    // Half a turn from the main light, and 25 degrees below the xy plane whatever the main light's
    // elevation is.
    records.lights[records.lightCount++] =
        MakeLight("Light#2", light, light.azimuth + kPi, kBackupLightElevation);
  }
  return records;
}

void AttachMap(SceneRecords& records, int material, TextureSlot slot, const __Texture& texture,
               float strength) {
  const auto writeMap = [&](MaterialMapIndex index, const char* name) {
    MaterialMap& map = records.materials[material].maps[index];
    // Assigning the whole map also clears an earlier name, which SetName relies on.
    map = {.percent = strength, .scaleU = 1, .scaleV = 1};
    SetName(map.name, name);
  };
  records.textures[kTextureSlotsPerMaterial * material + slot] = texture;
  if (slot == kTextureSlotScale) writeMap(kMaterialMapTexture, material == 0 ? "Dovex" : "Dovex2");
  if (slot == kTextureSlotBump) writeMap(kMaterialMapBump, "Bump");
  if (slot == kTextureSlotReflection) writeMap(kMaterialMapReflection, "Reflect");
}

void PlaceBody(const Placement& placement, int width, int height, std::span<__Point3ds> points) {
  // The rotations turn about the origin, so the move comes last; done earlier, it would be rotated
  // and scaled along with the body. The order of the three axes matters too.
  if (placement.rotationX != 0) RotatePointsX(0, 0, placement.rotationX, points);
  if (placement.rotationY != 0) RotatePointsY(0, 0, placement.rotationY, points);
  if (placement.rotationZ != 0) RotatePointsZ(0, 0, placement.rotationZ, points);
  if (placement.scale != 1) ScalePoints(placement.scale, points);
  // At width 1920, x = 960 is the centre and moves nothing, while x = 1000 moves the body by 40.
  const float dx = placement.x - float(width) / 2;
  const float dy = placement.y - float(height) / 2;
  if (dx != 0 || dy != 0) TranslatePoints(dx, dy, 0, points);
}

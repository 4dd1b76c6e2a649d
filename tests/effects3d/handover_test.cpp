// What the real plug-ins hand to Prismel, seen by a recorder in its place.

#include <cstring>

#include "render3d/prismel.h"
#include "tests/support/imports.h"
#include "tests/support/plugins.h"

namespace {

using std::string;

struct Handover {
  string calls;
  uint8_t deep = 0, mode = 0;
  std::vector<int> geometry;  // Width, height, stride and centre.
  std::vector<uint8_t> destination, source;
  std::vector<__Point3ds> points;
  std::vector<material3ds> materials;
  std::vector<__Texture> textures;
  std::vector<std::vector<uint8_t>> texturePixels;
  std::vector<light3ds> lights;
  std::vector<GlassProp> glass;
};
Handover gSeen;

void Note(const string& call, int value) { gSeen.calls += call + "(" + std::to_string(value) + ") "; }

void RecordScene(uint8_t* destination, const uint8_t* source, int width, int height, int stride,
                 int pointCount, int triangleCount, const __Triangle3ds*, const __Point3ds* points,
                 int centerX, int centerY, int materialCount, const material3ds* materials,
                 const __Texture* textures, int lightCount, const light3ds* lights, const GlassProp* glass) {
  Note("RasterScene", triangleCount);
  gSeen.geometry = {width, height, stride, centerX, centerY};
  gSeen.destination.assign(destination, destination + 4);
  gSeen.source.assign(source, source + 4);
  gSeen.points.assign(points, points + pointCount);
  gSeen.materials.assign(materials, materials + materialCount);
  gSeen.textures.assign(textures, textures + 4 * materialCount);
  gSeen.lights.assign(lights, lights + lightCount);
  gSeen.glass.assign(glass, glass + materialCount);
  for (const __Texture& texture : gSeen.textures) {
    const auto* pixels = static_cast<const uint8_t*>(texture.pixels);
    gSeen.texturePixels.emplace_back(pixels,
                                     pixels + texture.width * texture.height * (texture.deep ? 8 : 4));
  }
}

Handover Record(const string& name, Size size, const Settings& settings, const RenderOptions& options = {}) {
  const auto effect = Apply(name, size, settings);
  effect->layers[0] = SampleLayer();
  void* const module = effect->file.module.get();
  ReplaceImport(
      module, "__SetDeep", +[](uint8_t deep) { Note("SetDeep", gSeen.deep = deep); });
  ReplaceImport(
      module, "__GetDeep", +[] { return gSeen.deep; });
  ReplaceImport(
      module, "__SetDrawMode", +[](uint8_t mode) { Note("SetDrawMode", gSeen.mode = mode); });
  ReplaceImport(
      module, "__GetDrawMode", +[] { return Note("GetDrawMode", gSeen.mode), gSeen.mode; });
  ReplaceImport(
      module, "__SetQuality", +[](uint8_t on) { Note("SetQuality", on); });
  ReplaceImport(
      module, "__SetUsePhong2", +[](uint8_t on) { Note("SetUsePhong2", on); });
  ReplaceImport(
      module, "__SetUseMultyRefract", +[](uint8_t on) { Note("SetUseMultyRefract", on); });
  ReplaceImport(
      module, "__SetDubleSide", +[](uint8_t on) { Note("SetDubleSide", on); });
  ReplaceImport(
      module, "__Sort", +[](int count, __Triangle3ds*, const __Point3ds*) { Note("Sort", count); });
  ReplaceImport(module, "__RasterScene", RecordScene);
  gSeen = {};
  Picture(*effect, options);
  return gSeen;
}

// The filled slots, and the map entries that aren't all zero.
string Maps(const Handover& seen) {
  std::ostringstream text;
  for (size_t i = 0; i < seen.textures.size(); ++i) {
    const __Texture& slot = seen.textures[i];
    if (slot.used) text << i << ":" << slot.width << "x" << slot.height << (slot.deep ? "deep " : " ");
  }
  for (const material3ds& material : seen.materials) {
    for (const MaterialMap& map : material.maps) {
      const MaterialMap empty;
      if (std::memcmp(&map, &empty, sizeof map) == 0) continue;
      text << &map - material.maps << ":" << map.name << "*" << map.percent << " ";
      EXPECT_TRUE(map.scaleU == 1 && map.scaleV == 1 && map.offsetU == 0 && map.offsetV == 0);
    }
  }
  return text.str();
}

void ExpectNear(std::vector<float> actual, std::vector<float> expected, float tolerance = 1e-5f) {
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual.at(i), expected[i], tolerance) << "value " << i;
}

TEST(Handover, CallsComeInOrder) {
  const string switches = "SetUseMultyRefract(0) SetDubleSide(0) ";
  EXPECT_EQ(Record("TVXDovex3D", {40, 30}, {}).calls, "SetDrawMode(6) SetQuality(1) SetDeep(0) " + switches +
                                                          "GetDrawMode(6) Sort(12) RasterScene(12) ");
  EXPECT_EQ(Record("TVXDovex3DRing", {40, 30}, {"Rendering Mode=Rough"}, {.deep = true, .draft = true}).calls,
            "SetDrawMode(0) SetQuality(0) SetDeep(1) SetUsePhong2(0) " + switches +
                "GetDrawMode(0) RasterScene(576) ");
  EXPECT_EQ(Record("TVXDovex3DAlidade", {40, 30}, {"Rendering Mode=Wire"}).calls,
            "SetDrawMode(2) SetQuality(1) SetDeep(0) SetUsePhong2(0) " + switches +
                "GetDrawMode(2) Sort(304) RasterScene(304) ");
  EXPECT_EQ(
      Record("TVXDovex3DTriangle", {40, 30}, {"Rendering Mode=Flat"}).calls,
      "SetDrawMode(3) SetQuality(1) SetDeep(0) " + switches + "GetDrawMode(3) Sort(30) RasterScene(30) ");
  EXPECT_EQ(Record("TVXDovex3D", {40, 30}, {"Rendering Mode=Line"}).mode, 1);
}

TEST(Handover, FramesAndPlacement) {
  const Handover seen =
      Record("TVXDovex3D", {101, 51},
             {"Cut Alpha=1", "Rotation X=90", "Rotation Y=90", "Rotation Z=90", "Scale=200", "Position=0,0"});
  EXPECT_EQ(seen.geometry, (std::vector{101, 51, 404, 50, 25}));
  EXPECT_EQ(seen.destination, (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(seen.source, (std::vector<uint8_t>{0, 0, 200, 255}));
  // The three turns take (x, y, z) to (z, -y, x); the first point is at (-50.5, -10.1, 2.525).
  ExpectNear({seen.points[0].x, seen.points[0].y, seen.points[0].z}, {5.05 - 50.5, 20.2 - 25.5, -101}, 1e-3f);
}

TEST(Handover, MaterialsGlassAndLights) {
  const Handover seen = Record("TVXDovex3DAlidade", {80, 60},
                               {"Transparancy=30", "Self Illumination=20", "Glass=1", "Speculare=#336699",
                                "Light Color=#FF0033", "Multiply=150", "Rotate UV=90", "Rotate WV=30"},
                               {.downsample = 2});
  ASSERT_EQ(seen.materials.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const material3ds& m = seen.materials[i];
    ExpectNear({m.ambient[1], m.diffuse[0], m.specular[2], m.shininess, m.shineStrength, m.transparency,
                m.selfIllumination},
               {128 / 255.0, 200 / 255.0, 0.6, 1.5, 10, -0.3, 0.2});
    const GlassProp& glass = seen.glass[i];
    ExpectNear({float(glass.enabled), glass.opticalCoefficient, glass.refraction, glass.aberration},
               {1, 0.75, -2.5, 20});
    const light3ds& light = seen.lights.at(i);
    EXPECT_STREQ(light.name, i ? "Light#2" : "LightOne");
    ExpectNear({light.color[0], light.color[2], light.multiplier}, {1, 0.2, 1.5});
    ExpectNear({light.position, light.position + 3}, {0, i ? -1812.616f : 1732.051f, i ? -845.237f : 1000},
               0.01f);
  }
  EXPECT_EQ(Record("TVXDovex3D", {40, 30}, {"Backup Light=0"}).lights.size(), 1u);
}

TEST(Handover, TextureSlots) {
  EXPECT_EQ(Maps(Record("TVXDovex3D", {1000, 2}, {})), "0:1000x208 0:Dovex*1 ");
  EXPECT_EQ(Maps(Record("TVXDovex3DTriangle", {720, 2}, {})), "0:720x81 0:Dovex*1 ");
  EXPECT_EQ(Maps(Record("TVXDovex3DRing", {200, 2}, {"Line Relief=-50"})),
            "0:140x140 2:140x140 0:Dovex*1 3:Bump*-0.005 ");
  EXPECT_EQ(Maps(Record("TVXDovex3D", {200, 2}, {"Length=0.1", "Line Relief=50"})), "");

  const Settings all = {"Line Relief=50", "Texture Reflection=any", "Reflection Percent=40"};
  const Handover both = Record("TVXDovex3DAlidade", {200, 2}, all, {.deep = true});
  EXPECT_EQ(Maps(both),
            "0:200x100deep 2:200x100 3:37x23deep 4:250x40deep 6:250x40 7:37x23deep "
            "0:Dovex*1 3:Bump*0.005 7:Reflect*0.4 0:Dovex2*1 3:Bump*0.005 7:Reflect*0.4 ");
  EXPECT_EQ(both.textures[3].pixels, both.textures[7].pixels);
  EXPECT_EQ(Maps(Record("TVXDovex3DAlidade", {200, 2}, {"Second Ruler=0"})), "0:200x100 0:Dovex*1 ");
  EXPECT_EQ(Maps(Record("TVXDovex3DAlidade", {200, 2}, {"Radius=0.9"})), "4:2x40 0:Dovex2*1 ");
}

TEST(Handover, TexturesHoldTheirScales) {
  const auto alpha = [](const Handover& seen, int slot, int x, int y) {
    return seen.texturePixels[slot][4 * (y * seen.textures[slot].width + x) + 3];
  };
  // The first tick stands 3% in from the right and rises by 1.5 x 44.18 from 208.35.
  const Handover ruler = Record("TVXDovex3D", {1000, 2}, {"Draw Digits=0", "Line Color=#102030"});
  EXPECT_EQ(std::vector(&ruler.texturePixels[0][0], &ruler.texturePixels[0][4]),
            (std::vector<uint8_t>{0x30, 0x20, 0x10, 0}));
  EXPECT_EQ(alpha(ruler, 0, 970, 143), 255);
  EXPECT_EQ(alpha(ruler, 0, 970, 140), 0);
  EXPECT_EQ(alpha(ruler, 0, 975, 200), 0);
  // Moved up by the slope of 88.35.
  EXPECT_EQ(alpha(Record("TVXDovex3D", {1000, 2}, {"Offset Height=-100"}), 0, 965, 110), 255);

  // Radius 98 and a major tick of 18.75 on the arc; ticks of 15, 10 and 5 from 243.75 on the bar.
  const Handover protractor = Record("TVXDovex3DAlidade", {200, 2}, {"Draw Digits=0", "Sharpen=0"});
  for (const auto& [x, y] : {std::pair{180, 0}, {100, 80}, {20, 0}})
    EXPECT_EQ(alpha(protractor, 0, x, y), 255);
  EXPECT_EQ(alpha(protractor, 0, 100, 77), 0);
  EXPECT_EQ(alpha(protractor, 4, 244, 26), 255);
  EXPECT_EQ(alpha(protractor, 4, 239, 33), 0);

  // "Angle Offset" turns a watch's major ticks onto the diagonals.
  const Handover watch =
      Record("TVXDovex3DRing", {400, 2}, {"Scheme=Watch", "Sharpen=0", "Draw Digits=0", "Angle Offset=45"});
  EXPECT_EQ(alpha(watch, 0, 140 + 80, 140 - 80), 255);
  EXPECT_EQ(alpha(watch, 0, 140, 140 - 113), 0);
}

}  // namespace

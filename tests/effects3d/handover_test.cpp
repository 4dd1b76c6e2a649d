// What the real plug-ins hand to Prismel, seen by a recorder in its place.

#include <cstring>

#include "platform/numbers.h"
#include "render3d/pipeline.h"
#include "render3d/prismel.h"
#include "render3d/protractor_mesh.h"
#include "render3d/ruler_mesh.h"
#include "render3d/set_square_mesh.h"
#include "render3d/transforms.h"
#include "tests/support/canvas.h"
#include "tests/support/imports.h"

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
  const Settings settings = {"Ambient=#003366",      "Diffuse=#99CCFF",
                             "Speculare=#336699",    "Shininess=45",
                             "Shinstrength=250",     "Transparancy=30",
                             "Self Illumination=20", "Glass=1",
                             "Refraction=35",        "Optical Coefficient=-60",
                             "Aberration=12",        "Light Color=#FF0033",
                             "Multiply=150",         "Rotate UV=90",
                             "Rotate WV=30"};
  for (const string& name : kAll3D) {
    SCOPED_TRACE(name);
    const Handover seen = Record(name, {80, 60}, settings, {.downsample = 2});
    ASSERT_EQ(seen.materials.size(), name == "TVXDovex3DAlidade" ? 2u : 1u);
    for (const material3ds& m : seen.materials) {
      ExpectNear({m.ambient, m.ambient + 3}, {0, 0.2, 0.4});
      ExpectNear({m.diffuse, m.diffuse + 3}, {0.6, 0.8, 1});
      ExpectNear({m.specular, m.specular + 3}, {0.2, 0.4, 0.6});
      ExpectNear({m.shininess, m.shineStrength, m.transparency, m.selfIllumination}, {4.5, 25, -0.3, 0.2});
    }
    for (const GlassProp& glass : seen.glass) {
      ExpectNear({float(glass.enabled), glass.opticalCoefficient, glass.refraction, glass.aberration},
                 {1, -3, 1.75, 12});
    }
    for (int i = 0; i < 2; ++i) {
      const light3ds& light = seen.lights.at(i);
      EXPECT_STREQ(light.name, i ? "Light#2" : "LightOne");
      ExpectNear({light.color[0], light.color[1], light.color[2], light.multiplier}, {1, 0, 0.2, 1.5});
      ExpectNear({light.position, light.position + 3}, {0, i ? -1812.616f : 1732.051f, i ? -845.237f : 1000},
                 0.01f);
    }
  }
  EXPECT_EQ(Record("TVXDovex3D", {40, 30}, {"Backup Light=0"}).lights.size(), 1u);
  EXPECT_EQ(Record("TVXDovex3D", {40, 30}, {}).glass[0].enabled, 0);
}

// In the four tests below every control has a value of its own. The passes go through the body's types, and
// each clears another checkbox. At half of 500 pixels, 1% is 2.5 and the thickness 40.
constexpr OscillationParams kWobble = {.frameIndex = 3, .amplitude = float(kPi / 10), .frequency = 0.7f};

Handover RecordPass(const string& name, int pass, const Settings& own) {
  const Settings shared = {"Thickness=16",
                           "Position=120,70",
                           "Scale=85",
                           "Rotation X=10",
                           "Rotation Y=20",
                           "Rotation Z=30",
                           "Normal Oscillation=18",
                           "Oscillation Frequency=70",
                           "Ruler Type=Type#7",
                           "Underline=Type#4",
                           "Height Scale=75",
                           "Line Width=2.5",
                           "Line Color=#102030",
                           "Digits Size=28",
                           "Digits Color=#C08040",
                           Setting("Draw Digits", pass != 0),
                           Setting("Digits Rotation", pass != 1)};
  return Record(name, {500, 200}, shared + own, {.downsample = 2, .frame = 3});
}

template <class Scale>
Scale Styled(int pass, Scale scale) {
  scale.pattern = 7, scale.underline = kUnderlineStyleType4, scale.mirror = kMirrorModeMirror;
  scale.lineWidth = 1.25f, scale.lineColor = ToUnit({0x10, 0x20, 0x30});
  scale.drawDigits = pass != 0, scale.digitSize = 14, scale.digitColor = {0xC0, 0x80, 0x40};
  if constexpr (std::is_same_v<Scale, RingScaleSettings>) {
    scale.digitOrientation = pass != 1 ? kDigitOrientationTypeTwo : kDigitOrientationTypeOne;
  } else {
    scale.digitRotation = pass != 1;
  }
  return scale;
}

void ExpectTexture(const Handover& seen, int slot, const ScaleTexture& texture) {
  const Canvas canvas({texture.width, texture.height});
  gScaleReversed = gDigitsFlipped = gColorPrefilled = gGlyphSolidColor = true;
  gProtractorDigits = texture.protractorDigits;
  if (texture.scale.index() == 0) DrawStraightScale(canvas.target, std::get<0>(texture.scale));
  if (texture.scale.index() == 1) DrawRingScale(canvas.target, std::get<1>(texture.scale));
  std::vector<uint8_t> expected;
  for (const Pixel& pixel : PixelsOf(canvas.world))
    expected.insert(expected.end(), pixel.rbegin(), pixel.rend());
  EXPECT_TRUE(seen.texturePixels[slot] == expected) << "slot " << slot;
}

void ExpectMesh(const Handover& seen, const SceneMesh& mesh) {
  const std::span points = PointsOf(mesh);
  RotatePointsX(0, 0, Radians(10), points);
  RotatePointsY(0, 0, Radians(20), points);
  RotatePointsZ(0, 0, Radians(30), points);
  ScalePoints(0.85f, points);
  TranslatePoints(60 - 125, 35 - 50, 0, points);
  ASSERT_EQ(seen.points.size(), points.size());
  const auto fields = [](const __Point3ds& p) {
    return std::vector{p.x, p.y, p.z, p.u, p.v, p.nx, p.ny, p.nz};
  };
  for (size_t i = 0; i < points.size() && !testing::Test::HasFailure(); ++i)
    ExpectNear(fields(seen.points[i]), fields(points[i]), 1e-3f);
}

// For a bevel 40 wide, which drops by 30 over a slope of 50.
const Settings kEdgeControls = {"Start Value=17",    "Ruler/Scale=9",  "Division Value=4",
                                "Offset Height=-25", "Offset Start=8", "Offset End=13"};
StraightScaleSettings EdgeScale(int pass, float height, float left, float right) {
  return Styled<StraightScaleSettings>(pass, {.startValue = 17,
                                              .pixelsPerDivision = 4.5f,
                                              .divisionValue = 4,
                                              .baseline = height - 12.5f,
                                              .tickHeight = 18.75f,
                                              .offsetStart = left,
                                              .offsetEnd = right});
}

TEST(Handover, EveryControlOfTheRuler) {
  for (int pass = 0; pass < 6; ++pass) {
    const auto type = StraightRuler3DType(1 + pass);
    const Handover seen = RecordPass(
        "TVXDovex3D", pass,
        kEdgeControls + Settings{"Length=80", "Width=32", "Bevel=50", Setting("Dovex3D Type", type)});
    ExpectTexture(seen, 0, {200, 90, EdgeScale(pass, 90, 13, 8)});
    SceneMesh mesh;
    (pass < 2 ? BuildSimpleRulerMesh : BuildDoubleRulerMesh)(type, 200, 80, 40, 50, mesh, kWobble);
    ExpectMesh(seen, mesh);
  }
}

TEST(Handover, EveryControlOfTheSetSquare) {
  for (int pass = 0; pass < 3; ++pass) {
    const auto type = SetSquare3DType(1 + pass % 2);
    const Handover seen =
        RecordPass("TVXDovex3DTriangle", pass,
                   kEdgeControls + Settings{"Length Horizontal=80", "Length Vertical=60", "Width=128",
                                            "Bevel=62.5", Setting("Dovex3D Type", type)});
    ExpectTexture(seen, 0, {200, 74, EdgeScale(pass, 74, 8, 13)});
    SceneMesh mesh;
    BuildSetSquareMesh(
        type, {.horizontalLeg = 200, .verticalLeg = 150, .bandWidth = 64, .thickness = 40, .bevel = 62.5f},
        mesh, kWobble);
    ExpectMesh(seen, mesh);
  }
}

TEST(Handover, EveryControlOfTheRing) {
  for (int pass = 0; pass < 4; ++pass) {
    const auto type = Ring3DType(1 + pass % 2);
    auto dial = Styled<RingScaleSettings>(pass, {.subdivision = kSubdivisionX5,
                                                 .startValue = 17,
                                                 .degreesPerDivision = 9,
                                                 .divisionValue = 4,
                                                 .centerX = 80,
                                                 .centerY = 80,
                                                 .radiusFraction = 0.49f,
                                                 .angleOffset = 25,
                                                 .arcLength = 360,
                                                 .digitRadiusOffset = -6,
                                                 .tickHeight = 18,
                                                 .sharpen = pass != 2});
    if (pass == 3) MakeRomanWatch(dial), dial.angleOffset -= 90;
    const Handover seen = RecordPass(
        "TVXDovex3DRing", pass,
        {"Radius1=64", "Radius2=40", "Bevel=35", "Subdivide By=x 5", "Start Value=17", "Ruler/Scale=9",
         "Division Value=4", "Radius Offset=-6", "Angle Offset=25", Setting("Ruler 3D Type", type),
         Setting("Sharpen", dial.sharpen), Setting("Scheme", dial.scheme)});
    ExpectTexture(seen, 0, {160, 160, dial});
    SceneMesh mesh;
    BuildRingMesh(type, 80, 32, 40, 35, mesh, kWobble);
    ExpectMesh(seen, mesh);
  }
}

TEST(Handover, EveryControlOfTheProtractor) {
  for (int pass = 0; pass < 4; ++pass) {
    const auto type = Protractor3DType(1 + pass);
    const Handover seen = RecordPass("TVXDovex3DAlidade", pass,
                                     {"Radius=64", "Radius2=40", "Base=25", "Base Width=72", "Bevel=35",
                                      "Bevel Base=55", "Radius Offset=-6", Setting("Dovex3D Type", type),
                                      Setting("Sharpen", pass != 2), Setting("Second Ruler", pass != 3)});
    const auto arc = Styled<RingScaleSettings>(pass, {.degreesPerDivision = 4.5f,
                                                      .divisionValue = 4.5f,
                                                      .centerX = 80,
                                                      .radiusFraction = 0.49f,
                                                      .arcLength = 180.5f,
                                                      .digitRadiusOffset = -6,
                                                      .tickHeight = 18,
                                                      .sharpen = pass != 2});
    const auto bar = Styled<StraightScaleSettings>(pass, {.pixelsPerDivision = 2.5f,
                                                          .divisionValue = 1,
                                                          .baseline = 36,
                                                          .tickHeight = 13.5f,
                                                          .offsetStart = 2.5f,
                                                          .offsetEnd = 2.5f});
    ExpectTexture(seen, 0, {160, 80, arc, true});
    ExpectTexture(seen, 4, pass != 3 ? ScaleTexture{180, 36, bar} : ScaleTexture{});
    SceneMesh mesh;
    BuildProtractorMesh(type, {.ring = {80, 32, 40, 35}, .bevelBase = 55, .base = 25, .baseWidth = 36}, mesh,
                        kWobble);
    ExpectMesh(seen, mesh);
  }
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

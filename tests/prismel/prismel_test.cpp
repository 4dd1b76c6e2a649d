/*
 * Draws small scenes with the rasterizer and checks single pixels, counts of pixels or differences
 * between frames. A Stage holds everything a scene needs: a test fills in its fields, calls Draw,
 * and reads the frame through operator() or Count. Draw starts from a fresh background each time,
 * so a stage can be changed and drawn again. Most expected values are worked out by hand from
 * coverage, the angle of the light or the weights of a mix, and the comments give the sums.
 */
#include "render3d/prismel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

#include "prismel/image.h"

namespace {

using Color = std::array<int, 4>;  // Red, green, blue, alpha.
using Bytes = std::vector<uint8_t>;

constexpr Color kNothing = {};
constexpr Color kRed = {255, 0, 0, 255};
constexpr Color kGreen = {0, 255, 0, 255};

// The fields not named are zero, so such a point has neither a normal nor a place in a texture.
__Point3ds At(float x, float y, float z = 0) { return {.x = x, .y = y, .z = z}; }

// A frame wider and higher than a tile, with the origin in its corner, a red and a green material and one
// light straight ahead of that corner.
struct Stage {
  static constexpr int kWidth = 1040;
  static constexpr int kHeight = 40;
  // Counted in channel values: bytes at 8 bits, uint16_t at 16. Each row is one pixel longer than
  // the frame is wide, so that a stride taken for 4 * kWidth would slant the picture.
  static constexpr int kStride = 4 * kWidth + 4;

  RasterDrawMode mode = kRasterDrawModeRough;
  bool highQuality = true;
  bool deep = false;
  std::vector<__Point3ds> points;
  std::vector<__Triangle3ds> triangles;
  std::vector<material3ds> materials{2};
  // Four slots for each of the two materials; SetMap finds one at 4 * material + slot.
  std::vector<__Texture> textures{8};
  std::vector<light3ds> lights{1};
  std::vector<GlassProp> glass{2};
  std::function<Color(int x, int y)> background = [](int, int) { return kNothing; };
  // Holds either depth. At 8 bits each element takes two channels, and is read through a byte
  // pointer.
  std::vector<uint16_t> frame;

  Stage() {
    materials[0].diffuse[0] = materials[1].diffuse[1] = 1;
    lights[0].position[2] = 2000;
    std::ranges::fill(lights[0].color, 1);
    lights[0].multiplier = 1;
  }

  void AddTriangle(__Point3ds a, __Point3ds b, __Point3ds c, int16_t material = 0) {
    // Each triangle gets three points of its own. Neighbours share an edge only by having equal
    // coordinates, not equal indices.
    const int first = int(points.size());
    points.insert(points.end(), {a, b, c});
    triangles.push_back({first, first + 1, first + 2, 0, material});
  }

  // u runs from 0 to 1 and v from 1 to 2.
  void AddRectangle(float left, float top, float right, float bottom, int16_t material = 0, float leftZ = 0,
                    float rightZ = 0) {
    const auto corner = [&](bool u, bool v) {
      return __Point3ds{.x = u ? right : left,
                        .y = v ? bottom : top,
                        .z = u ? rightZ : leftZ,
                        .mapped = 1,
                        .u = float(u),
                        .v = 1.0f + v};
    };
    // Both halves run clockwise on the screen, where y points down. That is the side that shows; a
    // triangle the other way round faces away.
    AddTriangle(corner(0, 0), corner(1, 0), corner(1, 1), material);
    AddTriangle(corner(0, 0), corner(1, 1), corner(0, 1), material);
  }

  // Reaches only the points added so far, so call it after the shapes that need it.
  void SetNormals(float x, float y, float z) {
    for (__Point3ds& point : points) point.hasNormal = 1, point.nx = x, point.ny = y, point.nz = z;
  }

  void SetMap(TextureSlot slot, MaterialMapIndex map, int width, const Bytes& bgra, float strength,
              int material = 0) {
    // Keeps a pointer to the caller's bytes, which must live until the last Draw. The height
    // follows from the size: 16 bytes at a width of 2 make 2 rows.
    textures[4 * material + slot] = {
        .used = 1, .width = width, .height = int(bgra.size()) / 4 / width, .pixels = bgra.data()};
    materials[material].maps[map].percent = strength;
  }

  Stage& Draw() {
    frame.assign(kStride * kHeight / (deep ? 1 : 2), 0);
    auto* const bytes = reinterpret_cast<uint8_t*>(frame.data());
    for (int i = 0; i < kWidth * kHeight; ++i) {
      const Color color = background(i % kWidth, i / kWidth);
      for (int c = 0, at = Offset(i % kWidth, i / kWidth); c < 4; ++c)
        deep ? frame[at + c] = color[c] : bytes[at + c] = color[c];
    }
    // Glass reads what lies behind it from this copy, while the frame itself is being drawn over.
    const std::vector<uint16_t> source = frame;
    // These three are settings of the rasterizer and not part of the scene, so each Draw sets them
    // again and no stage inherits those of another.
    __SetDrawMode(mode);
    __SetQuality(highQuality);
    __SetDeep(deep);
    __RasterScene(bytes, reinterpret_cast<const uint8_t*>(source.data()), kWidth, kHeight, kStride,
                  points.size(), triangles.size(), triangles.data(), points.data(), 0, 0, materials.size(),
                  materials.data(), textures.data(), lights.size(), lights.data(), glass.data());
    // Returning the stage allows Draw().Count(...). Assigning the result to a Stage copies it,
    // frame included, and keeps it from the next Draw.
    return *this;
  }

  static int Offset(int x, int y) { return y * kStride + 4 * x; }

  Color operator()(int x, int y) const {
    Color color;
    for (int c = 0, at = Offset(x, y); c < 4; ++c) {
      color[c] = deep ? frame[at + c] : reinterpret_cast<const uint8_t*>(frame.data())[at + c];
    }
    return color;
  }

  int Count(const Color& color) const {
    int count = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) count += (*this)(i % kWidth, i / kWidth) == color;
    return count;
  }
};

Stage LitPlate() {
  // The light stands straight ahead of the plate's corner, so pixel (0, 0) gets it in full: 255 of
  // red.
  Stage stage;
  stage.mode = kRasterDrawModePhong;
  stage.AddRectangle(0, 0, 64, 32);
  return stage;
}

// Of any channel of any pixel.
int LargestChange(const Stage& before, const Stage& after) {
  int largest = 0;
  for (int i = 0; i < Stage::kWidth * Stage::kHeight; ++i) {
    const Color a = before(i % Stage::kWidth, i / Stage::kWidth);
    const Color b = after(i % Stage::kWidth, i / Stage::kWidth);
    for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(a[c] - b[c]));
  }
  return largest;
}

// A square of green whose alpha is given for each pixel.
Bytes GreenTexture(int side, const std::function<int(int x, int y)>& alpha) {
  Bytes texture;
  for (int i = 0; i < side * side; ++i)
    texture.insert(texture.end(), {0, 255, 0, uint8_t(alpha(i % side, i / side))});
  return texture;
}

TEST(Coverage, EdgesKeepTheirColourAndOtherPixelsTheirBits) {
  Stage stage;
  // The plate's left edge lies over clear pixels whose colour isn't zero, its right edge over
  // solid blue.
  stage.background = [](int x, int) { return x < 100 ? Color{9, 8, 7, 0} : Color{0, 0, 255, 255}; };
  stage.AddRectangle(10.25f, 5, 1030.5f, 35);
  stage.Draw();
  EXPECT_EQ(stage(9, 20), (Color{9, 8, 7, 0}));
  // The plate covers 0.75 of column 10, so alpha is 0.75 * 255 = 191, with the red unmixed because
  // the background there is clear. Half of column 1030 is covered, which mixes red and blue
  // evenly.
  EXPECT_EQ(stage(10, 20), (Color{255, 0, 0, 191}));
  EXPECT_EQ(stage(1030, 20), (Color{128, 0, 128, 255}));
  // Columns 11 to 1029 are covered in full.
  EXPECT_EQ(stage.Count(kRed), 1019 * 30);
  stage.highQuality = false;
  // Without high quality only the middle of each pixel counts. 10.5 is inside the plate and 1030.5
  // is just outside, so columns 10 to 1029 are red.
  EXPECT_EQ(stage.Draw().Count(kRed), 1020 * 30);
}

TEST(Coverage, SixteenBitsArePreciseAndBounded) {
  Stage stage = LitPlate();
  stage.deep = true;
  stage.materials[0].diffuse[1] = 0.001f;
  // Full value is 32768, and 0.001 of it is 32.8. With ten times the light green becomes 328,
  // while red stays at the limit.
  EXPECT_EQ(stage.Draw()(0, 0), (Color{32768, 33, 0, 32768}));
  stage.lights[0].multiplier = 10;
  EXPECT_EQ(stage.Draw()(0, 0), (Color{32768, 328, 0, 32768}));
}

TEST(Coverage, SharedEdgesLeaveNoSeamOnASeeThroughBody) {
  for (const bool highQuality : {true, false}) {
    Stage stage;
    stage.mode = kRasterDrawModeFlat;
    stage.highQuality = highQuality;
    // Transparency is negative here: -0.6 leaves an alpha of 0.4, or 102.
    stage.materials[0].transparency = -0.6f;
    // A fan of slivers about the middle of a pixel, reaching past the frame.
    const auto rim = [](int i) {
      // The remainder makes the last sliver end exactly where the first begins. The radius of 1000
      // reaches beyond the farthest corner of the frame.
      return At(130.5f + 1000 * std::cos(i % 200 * 0.0314159f),
                20.5f + 1000 * std::sin(i % 200 * 0.0314159f));
    };
    for (int i = 0; i < 200; ++i) stage.AddTriangle(At(130.5f, 20.5f), rim(i), rim(i + 1));
    // A pixel drawn twice along a shared edge would come out above 102, and one that is missed
    // below it, so a single wrong pixel spoils the count.
    EXPECT_EQ(stage.Draw().Count({255, 0, 0, 102}), Stage::kWidth * Stage::kHeight);
  }
}

TEST(Coverage, RoundingOpensNoCrackAlongAnUnsharedEdge) {
  // Two plates that miss each other by a rounding error, just where the pixels are sampled.
  Stage stage;
  stage.highQuality = false;
  // The middle of column 10, at 10.5, lies in neither plate, yet the column has to be red.
  stage.AddRectangle(0, 0, 10.4999f, 20);
  stage.AddRectangle(10.5001f, 0, 20, 20);
  EXPECT_EQ(stage.Draw().Count(kRed), 20 * 20);
}

TEST(Coverage, SubPixelTrianglesShowAndBackFacesDoNot) {
  Stage stage;
  stage.AddTriangle(At(5.1f, 5.1f), At(5.9f, 5.1f), At(5.1f, 5.9f));
  stage.AddTriangle(At(20, 5), At(20, 30), At(50, 5));
  // The legs are 0.8 long, so the area is 0.32 of the pixel. The second triangle faces away, which
  // leaves this one pixel as the only one drawn.
  EXPECT_NEAR(stage.Draw()(5, 5)[3], 0.32 * 255, 32);
  EXPECT_EQ(stage.Count(kNothing), Stage::kWidth * Stage::kHeight - 1);
}

TEST(Occlusion, CrossingSurfacesMeetExactlyInEitherOrder) {
  Stage stage;
  // A greater z is nearer. One plate falls from 10 to -10 and the other rises from -30 to 30, so
  // they meet halfway, at x = 20.5. That is the middle of pixel 20, which gets half of each; red
  // is in front to the left of it.
  stage.AddRectangle(0, 0, 41, 30, 0, 10, -10);
  stage.AddRectangle(0, 0, 41, 30, 1, -30, 30);
  for (int order = 0; order < 2; ++order, std::ranges::reverse(stage.triangles)) {
    stage.Draw();
    EXPECT_EQ(stage.Count(kRed), 20 * 30);
    EXPECT_EQ(stage(20, 9), (Color{128, 128, 0, 255}));
    EXPECT_EQ(stage(21, 9), kGreen);
  }
}

TEST(Occlusion, OrderOfTrianglesChangesNothing) {
  // A pyramid, whose faces are lit differently and share their edges, and a plate that cuts through it.
  Stage stage;
  const __Point3ds base[] = {At(3.2f, 2.1f), At(70.6f, 4.4f), At(66.3f, 37.7f), At(5.9f, 33.3f)};
  for (int i = 0; i < 4; ++i) stage.AddTriangle(base[i], base[(i + 1) % 4], At(25.4f, 15.2f, 30));
  stage.AddRectangle(15.3f, 10.6f, 90.2f, 25.8f, 1, 5, 20);
  for (const RasterDrawMode mode : {kRasterDrawModeWire, kRasterDrawModeFlat, kRasterDrawModePhong}) {
    stage.mode = mode;
    // A copy, because the stage is drawn again below with its triangles reversed.
    const Stage forwards = stage.Draw();
    std::ranges::reverse(stage.triangles);
    EXPECT_LE(LargestChange(forwards, stage.Draw()), 1) << +mode;  // Sums round by their order.
  }
}

TEST(Modes, LineShowsEveryEdgeAndWireOnlyTheVisibleOnes) {
  Stage stage;
  // This plate rises steeply to the right, so its wires are dim when lit. The green one lies
  // behind it and sticks out on the right.
  stage.AddRectangle(10.5f, 5.5f, 60.5f, 35.5f, 0, 0, 200);
  stage.AddRectangle(30.5f, 10.5f, 80.5f, 30.5f, 1, -9, -9);
  stage.AddTriangle(At(100.5f, 5), At(100.5f, 30), At(150, 5));  // Faces away.
  stage.lights[0].multiplier = 1.1f;
  for (const RasterDrawMode mode : {kRasterDrawModeLine, kRasterDrawModeWire}) {
    stage.mode = mode;
    stage.Draw();
    const bool seeThrough = mode == kRasterDrawModeLine;
    EXPECT_EQ(stage(10, 20)[3], 255);
    EXPECT_EQ(stage(60, 20)[3], 255);
    EXPECT_EQ(stage(20, 25), kNothing);
    EXPECT_EQ(stage(70, 10), kGreen);
    // Here the green plate's upper edge runs behind the red plate.
    EXPECT_EQ(stage(50, 10), seeThrough ? kGreen : kNothing);
    EXPECT_EQ(stage(100, 20), seeThrough ? kRed : kNothing);
    EXPECT_EQ(stage(20, 5)[0] == 255, seeThrough);  // The steep edge is darker when lit.
  }
}

TEST(Lighting, FollowsTheNormalWhateverItsLength) {
  const auto red = [](RasterDrawMode mode, float x, float z) {
    Stage stage = LitPlate();
    stage.mode = mode;
    stage.SetNormals(x, 0, z);
    return stage.Draw()(0, 0)[0];
  };
  EXPECT_EQ(red(kRasterDrawModePhong, 0, 0.01f), 255);
  // A normal without length must not turn the plate black.
  EXPECT_EQ(red(kRasterDrawModePhong, 0, 0), 255);
  EXPECT_EQ(red(kRasterDrawModePhong, 30, 40), red(kRasterDrawModePhong, 0.6f, 0.8f));
  // The length of (3, 4) is 5, so the light falls at a cosine of 4/5; the next line swaps the two
  // for 3/5.
  EXPECT_NEAR(red(kRasterDrawModePhong, 3, 4), 0.8 * 255, 8);
  EXPECT_NEAR(red(kRasterDrawModePhong, 4, 3), 0.6 * 255, 12);
  // Flat takes the triangle's own direction and ignores the normals of its points.
  EXPECT_EQ(red(kRasterDrawModeFlat, 4, 3), 255);

  Stage curved = LitPlate();
  // The normals lean 45 degrees outwards at both ends and meet in the middle, which therefore
  // faces the light. At the left end the cosine is 0.71.
  for (__Point3ds& point : curved.points) point.hasNormal = 1, point.nx = point.u ? 1 : -1, point.nz = 1;
  curved.Draw();
  EXPECT_NEAR(curved(31, 0)[0], 255, 1);
  EXPECT_NEAR(curved(0, 0)[0], 0.71 * 255, 12);
}

TEST(Lighting, EachControlDoesWhatItSays) {
  // Draws the same plate with one thing changed and returns one pixel, to be compared with the
  // plain one.
  const auto with = [](const std::function<void(Stage&, material3ds&)>& change) {
    Stage stage = LitPlate();
    stage.SetNormals(0.1f, 0, 1);
    // Half the light leaves room above, so that an increase isn't cut off at 255.
    stage.lights[0].multiplier = 0.5f;
    // Only blue shines and only red is diffuse, so the highlight can be read from the blue channel
    // alone.
    stage.materials[0].specular[2] = 1;
    change(stage, stage.materials[0]);
    return stage.Draw()(9, 9);
  };
  const Color plain = with([](Stage&, material3ds&) {});
  EXPECT_EQ(plain[1] + plain[2], 0);
  EXPECT_GT(with([](Stage&, material3ds& m) { m.ambient[1] = 1; })[1], 20);
  // A self-illumination of 0.5 goes half of the way from the lit colour to the full one.
  EXPECT_NEAR(with([](Stage&, material3ds& m) { m.selfIllumination = 0.5f; })[0], (plain[0] + 255) / 2, 1);
  EXPECT_NEAR(with([](Stage& s, material3ds&) { s.lights.push_back(s.lights[0]); })[0], 2 * plain[0], 1);
  EXPECT_EQ(with([](Stage& s, material3ds&) { s.lights[0].color[0] = 0; })[0], 0);
  EXPECT_EQ(with([](Stage&, material3ds& m) { m.transparency = -1; }), kNothing);

  const auto shine = [&](float strength, float shininess) {
    return with([&](Stage&, material3ds& m) { m.shineStrength = strength, m.shininess = shininess; })[2];
  };
  EXPECT_GT(shine(10, 1.5f), 5);
  // Undoes the curve level = 255 * s / (1 + s). A level of 51 means s = 0.25 and 85 means 0.5, so
  // strength can be seen to double although the levels don't.
  const auto beforeRollOff = [](int level) { return level / (255.0 - level); };
  EXPECT_NEAR(beforeRollOff(shine(20, 1.5f)), 2 * beforeRollOff(shine(10, 1.5f)), 0.01);
  // This pixel lies off the centre of the highlight, where a greater shininess leaves less light.
  EXPECT_LT(shine(10, 6), shine(10, 1.5f) / 2);
}

TEST(Maps, ScaleLiesOnTheBodyOnceWithoutBleeding) {
  // Blue and half-clear green above; clear, whose colour must not show, and white below.
  const Bytes texture = {255, 0, 0, 255, 0, 255, 0, 102, 255, 255, 0, 0, 255, 255, 255, 255};
  Stage stage;
  stage.AddRectangle(0, 0, 64, 32);
  stage.SetMap(kTextureSlotScale, kMaterialMapTexture, 2, texture, 1);
  for (const bool highQuality : {true, false}) {
    stage.highQuality = highQuality;
    stage.Draw();
    EXPECT_EQ(stage(0, 0), (Color{0, 0, 255, 255}));
    // An alpha of 102 is 0.4, which gives 0.4 of green over 0.6 of red.
    EXPECT_EQ(stage(63, 0), (Color{153, 102, 0, 255}));
    EXPECT_EQ(stage(0, 31), kRed);
    EXPECT_EQ(stage(63, 31), (Color{255, 255, 255, 255}));
    // At high quality the row blends the blue texel with the clear one below: 17/32 of 255 is 135
    // of blue, and the body's red fills the other 120.
    EXPECT_EQ(stage(0, 15), highQuality ? (Color{120, 0, 135, 255}) : stage(0, 0));  // 15/32 of the way down.
  }
  // u now runs from -3 to -1. In the middle it is about -1.98, which wraps to 0.02, the start of
  // the texture again.
  for (__Point3ds& point : stage.points) point.u = 2 * point.u - 3;
  EXPECT_EQ(stage.Draw()(32, 0), (Color{0, 0, 255, 255}));
  // One unmapped point takes the texture off its whole triangle.
  stage.points[1].mapped = 0;
  EXPECT_EQ(stage.Draw()(63, 0), kRed);
}

TEST(Maps, FineStripesAverageOutInsteadOfBeating) {
  Bytes stripes(4 * 300);
  // One texel in five is green. The 300 texels are squeezed into 60 pixels, so each pixel spans
  // five of them and has to show their average, 51; single samples would hit or miss the stripe.
  for (size_t i = 0; i < stripes.size(); i += 4 * 5) stripes[i + 1] = stripes[i + 3] = 255;
  Stage stage;
  stage.AddRectangle(0, 0, 60, 30);
  stage.SetMap(kTextureSlotScale, kMaterialMapTexture, 300, stripes, 1);
  stage.Draw();
  for (int x = 0; x < 29; ++x) EXPECT_NEAR(stage(30 + x, 2)[1], 255 / 5, 3) << x;
}

TEST(Maps, ReliefIsRaisedOrEngravedBySign) {
  Bytes ridge(4 * 64);
  // Alpha peaks at 255 in column 32 and falls by 64 a texel, to 63 at columns 29 and 35.
  for (int x = 29; x <= 35; ++x) ridge[4 * x + 3] = 255 - 64 * std::abs(x - 32);
  for (const float strength : {0.005f, -0.005f}) {
    Stage stage = LitPlate();
    stage.lights[0].position[0] = 2000;  // From the right.
    stage.lights[0].multiplier = 0.6f;
    stage.SetMap(kTextureSlotBump, kMaterialMapBump, 64, ridge, strength);
    stage.Draw();
    // The sign of the strength turns the comparison round. Raised, the right slope has to be at
    // least 30 levels brighter than the flat part; engraved, as much darker.
    EXPECT_GT((stage(34, 9)[0] - stage(9, 9)[0]) * strength, 30 * 0.005);
    EXPECT_LT((stage(30, 9)[0] - stage(9, 9)[0]) * strength, -30 * 0.005);
  }
}

TEST(Maps, ReflectionIsChosenByTheNormalAndMixedByItsStrength) {
  Bytes halves;
  for (int x = 0; x < 20; ++x)
    halves.insert(halves.end(), {uint8_t(x < 10 ? 255 : 0), uint8_t(x < 10 ? 0 : 255), 0, 255});
  const auto mirrored = [&](float normalX, float strength) {
    Stage stage = LitPlate();
    // Pixel (520, 20) is the middle of the frame, where the view adds no lean of its own and the
    // normal alone chooses the texel.
    stage.AddRectangle(500, 0, 600, 40);
    stage.SetNormals(normalX, 0, 1);
    // Full red without regard to the light, so that the mix can be worked out.
    stage.materials[0].selfIllumination = 1;
    stage.SetMap(kTextureSlotReflection, kMaterialMapReflection, 20, halves, strength);
    return stage.Draw()(520, 20);
  };
  EXPECT_EQ(mirrored(0.5f, 1), kGreen);
  // 0.6 of red is 153 and 0.4 of blue is 102.
  EXPECT_EQ(mirrored(-0.5f, 0.4f), (Color{153, 0, 102, 255}));
}

TEST(Maps, LightReflectionAndReliefKnowEachSideAndTheirMaterial) {
  const Bytes decoy = {255, 0, 0, 255};
  const Bytes ink = {0, 0, 255, 255};
  for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
    SCOPED_TRACE(testing::Message() << "from " << x << "," << y);
    // Its alpha rises towards that side.
    const Bytes slope = GreenTexture(5, [&](int u, int v) { return 128 + 60 * (x * (u - 2) + y * (v - 2)); });
    // The middle of a plate of the second material, in the middle of the frame, that leans towards the light
    // or away.
    const auto seen = [&](float lean, TextureSlot slot, MaterialMapIndex map, const Bytes& texture,
                          float strength) {
      Stage stage;
      stage.mode = kRasterDrawModePhong;
      stage.lights[0].position[0] = 4000 * x, stage.lights[0].position[1] = 4000 * y;
      stage.AddRectangle(510, 10, 530, 30, 1);
      stage.SetNormals(lean * x, lean * y, 1);
      // Without diffuse green, all the green that is seen comes from the reflection.
      if (slot == kTextureSlotReflection) stage.materials[1].diffuse[1] = 0;
      // The first material gets a map of its own, with a strength of 0. It would change the result
      // if the plate took its texture or strength from the wrong material.
      stage.SetMap(slot, map, 1, decoy, 0);
      stage.SetMap(slot, map, texture == ink ? 1 : 5, texture, strength, 1);
      return stage.Draw()(520, 20);
    };
    const auto lit = [&](float lean) {
      // The scale's map has no strength here, so this measures the light alone.
      return seen(lean, kTextureSlotScale, kMaterialMapTexture, ink, 0)[1];
    };
    const auto mirrored = [&](float lean) {
      return seen(lean, kTextureSlotReflection, kMaterialMapReflection, slope, 1)[1];
    };
    const auto embossed = [&](float strength) {
      return seen(0, kTextureSlotBump, kMaterialMapBump, slope, strength)[1];
    };
    EXPECT_GT(lit(0.5f), lit(-0.5f) + 60);
    EXPECT_GT(mirrored(0.5f), mirrored(-0.5f) + 60);
    EXPECT_GT(embossed(-0.005f), embossed(0.005f) + 60);  // Raised, it faces away from where it rises.
    // At full strength the ink hides the body, and the light doesn't change it.
    EXPECT_EQ(seen(0.5f, kTextureSlotScale, kMaterialMapTexture, ink, 1), kRed);
  }
}

TEST(Maps, SkipNothingThatTheFilterWouldFind) {
  const Bytes dot = GreenTexture(32, [](int x, int y) { return x == 16 && y == 16 ? 255 : 0; });
  const Image image = {.pixels = dot.data(), .width = 32, .height = 32, .stride = 4 * 32, .smooth = true};
  // The steps through the texture from one pixel to the next: one texel, five, and two that run at
  // a slant.
  for (const Vec2 perX : {Vec2{1, 0}, Vec2{5, 0}, Vec2{6, 4}, Vec2{-3, 7}}) {
    const Footprint print = MakeFootprint(perX, {0, 1});
    for (float y = 0.25f; y < 32; ++y) {
      for (float x = 0.75f; x < 32; ++x) {
        const bool found = Filter<uint8_t>(image, print, {x, y})[3] > 0;
        // The rule goes one way only. IsClear lets the work be skipped, so it must not say yes
        // where the filter finds something; saying no needlessly costs only time.
        ASSERT_FALSE(found && IsClear<uint8_t>(image, print, {x, y}, {x, y}, 0)) << x << ", " << y;
      }
    }
  }
}

TEST(Glass, DisplacesTheSourceAlongTheNormal) {
  // Clear glass over a ramp, so that each channel tells how far from its own pixel it was taken.
  const auto shifts = [](float normalX, GlassProp glass) {
    Stage stage = LitPlate();
    stage.AddRectangle(100, 0, 200, 40);
    stage.SetNormals(normalX, 0, 0.8f);
    stage.materials[0].transparency = -1;
    stage.glass[0] = glass;
    stage.glass[0].enabled = 1;
    // The ramp has the value x at column x, so a channel that reads 140 at column 128 was taken 12
    // pixels to the right.
    stage.background = [](int x, int) { return Color{x % 256, x % 256, x % 256, 255}; };
    const Color seen = stage.Draw()(128, 20);
    return std::array{seen[0] - 128, seen[1] - 128, seen[2] - 128};
  };
  const int plain = shifts(0.6f, {.refraction = 5})[1];
  EXPECT_GT(plain, 10);
  EXPECT_EQ(shifts(0, {.refraction = 5})[1], 0);
  EXPECT_EQ(shifts(0.6f, {.refraction = -5}), (std::array{-plain, -plain, -plain}));
  const int shaped = shifts(0.6f, {.opticalCoefficient = 4, .refraction = 5})[1];
  EXPECT_GT(shaped, plain + 3);
  // Both the coefficient and the refraction are halved, and so must the shift be.
  EXPECT_NEAR(shifts(0.6f, {.opticalCoefficient = 2, .refraction = 2.5f})[1], shaped / 2.0,
              1);  // Half resolution.
  const std::array parted = shifts(0.6f, {.refraction = 5, .aberration = 50});
  // Aberration parts the channels: red moves less, blue more, and green stays where it was without
  // it.
  EXPECT_TRUE(parted[0] < plain - 1 && parted[1] == plain && parted[2] > plain + 1);
}

TEST(Glass, LooksDownWhereItLeansDown) {
  Stage stage = LitPlate();
  stage.SetNormals(0, 0.6f, 0.8f);
  stage.materials[0].transparency = -1;
  stage.glass[0] = {.enabled = 1, .refraction = 1};
  stage.background = [](int, int y) { return Color{y, y, y, 255}; };
  // Each row holds its own number, so a value above 9 comes from further down.
  EXPECT_GT(stage.Draw()(9, 9)[1], 9 + 2);
}

TEST(Glass, AloneIsSeeThrough) {
  // The material itself is left opaque; enabling the glass has to be enough to see the
  // background's step at column 10.
  Stage stage = LitPlate();
  stage.glass[0].enabled = 1;
  stage.background = [](int x, int) { return Color{0, 0, x < 10 ? 255 : 0, 255}; };
  stage.Draw();
  EXPECT_GT(stage(9, 9)[2] - stage(10, 9)[2], 100);
}

// A plate with ridges, that mirrors or refracts a chequer.
Stage Ridges(bool glass, float left, float relief) {
  // The texture has one texel for each pixel of the plate and a ridge every 8, so a small nudge
  // moves steep slopes across the pixels.
  static const Bytes kRidges = GreenTexture(64, [](int x, int) { return 63 * std::abs(x % 8 - 4); });
  static const Bytes kChequer = GreenTexture(64, [](int x, int y) { return (x / 2 + y / 16) % 2 * 255; });
  Stage stage;
  stage.mode = kRasterDrawModePhong;
  stage.lights[0].position[0] = 2000;
  stage.background = [](int x, int) { return Color{0, x / 2 % 2 * 255, 0, 255}; };
  stage.AddRectangle(left, 0, left + 64, 32);
  stage.SetMap(kTextureSlotBump, kMaterialMapBump, 64, kRidges, relief);
  stage.glass[0] = {.enabled = glass, .refraction = 5};
  if (!glass) stage.SetMap(kTextureSlotReflection, kMaterialMapReflection, 64, kChequer, 1);
  return stage.Draw();
}

// From the darkest to the brightest pixel, where stripes 2 wide and 5 apart are seen `period` pixels apart.
// They run down the frame, and in the texture down or at a slant.
int Ripple(float period, int slant) {
  const Bytes stripes = GreenTexture(200, [&](int x, int y) { return (x + slant * y) % 5 < 2 ? 255 : 0; });
  Stage stage;
  stage.AddRectangle(0, 0, 20 * period, 40);
  for (__Point3ds& point : stage.points) {
    // u and v together cross 100 texels from left to right, or 20 stripes over 20 * period pixels.
    // The part from "down" cancels out in x + slant * y, so the stripes stay upright on the
    // screen.
    const float across = 0.5f * point.u / (1 + slant), down = 0.1f * point.v;
    point.u = 0.3f + across - slant * down;
    point.v = 0.2f + slant * across + down;
  }
  stage.SetMap(kTextureSlotScale, kMaterialMapTexture, 200, stripes, 1);
  stage.Draw();
  std::vector<int> greens;
  for (int x = 5; x < 25; ++x) greens.push_back(stage(x, 1)[1]);
  return std::ranges::max(greens) - std::ranges::min(greens);
}

// The largest step in a zoom out from a thin line, by 1% at a time: 200 plates side by side.
int ZoomStep() {
  const Bytes line = GreenTexture(41, [](int x, int) { return x == 20 ? 255 : 0; });
  Stage stage;
  // Each plate adds 6 points, so i / 6 below is its number. The first plate shows a tenth of the
  // texture, about 0.8 texels a pixel, and the last about 5.9.
  for (int i = 0; i < 200; ++i) stage.AddRectangle(5 * i, 0, 5 * i + 5, 40);
  for (size_t i = 0; i < stage.points.size(); ++i)
    stage.points[i].u = 0.5f + (stage.points[i].u - 0.5f) * 0.1f * std::pow(1.01f, i / 6);
  stage.SetMap(kTextureSlotScale, kMaterialMapTexture, 41, line, 1);
  stage.Draw();
  int largest = 0;
  // Compares the middle pixel of each plate, 5 wide, with that of the plate before.
  for (int x = 7; x < 1000; x += 5)
    largest = std::max(largest, std::abs(stage(x, 1)[1] - stage(x - 5, 1)[1]));
  return largest;
}

// The wires of a top, and of a wall under it that just faces the viewer, or just doesn't.
Stage WireCorner(float lean) {
  Stage stage;
  stage.mode = kRasterDrawModeWire;
  // This is the wall. A lean of 0.001 turns it towards the viewer and -0.001 away, while the edge
  // it shares with the top, at 20.5, shows either way.
  stage.AddTriangle(At(-9, 20.5f), At(2000, 20.5f), At(-9, 20.5f + lean, -900));
  stage.AddTriangle(At(-9, -900), At(2000, 20.5f), At(-9, 20.5f));
  return stage.Draw();
}

// A flat plate across the frame, with a blue highlight.
Stage Polished(RasterDrawMode mode, float normalX, float strength) {
  Stage stage;
  stage.mode = mode;
  stage.AddRectangle(0, 0, Stage::kWidth, Stage::kHeight);
  stage.SetNormals(normalX, 0, 1);
  stage.materials[0].specular[2] = 1;
  stage.materials[0].shininess = 1.5f;
  stage.materials[0].shineStrength = strength;
  return stage.Draw();
}

int HighlightColumn(const Stage& stage) {
  // The column whose blue is brightest in the top row, and the leftmost of them if several are
  // equal.
  return std::ranges::max(std::views::iota(0, Stage::kWidth), {}, [&](int x) { return stage(x, 0)[2]; });
}

TEST(Motion, NothingSparklesBeatsPopsOrFlashes) {
  const auto phong = [](float normalX, float strength) {
    return Polished(kRasterDrawModePhong, normalX, strength);
  };
  const Stage flat = Polished(kRasterDrawModeFlat, 0, 10);
  const struct {
    const char* what;
    // Both limits are included. The rows with a lower limit make sure that the effect shows at
    // all, since an effect that did nothing would pass the rows that only forbid a change.
    int figure, least, most;
  } rows[] = {
      {"relief under a reflection, nudged",
       LargestChange(Ridges(false, 0, 0.005f), Ridges(false, 0.1f, 0.005f)), 0, 40},
      {"relief under glass, nudged", LargestChange(Ridges(true, 0, 0.005f), Ridges(true, 0.1f, 0.005f)), 0,
       40},
      {"relief shows under a reflection", LargestChange(Ridges(false, 0, 0.005f), Ridges(false, 0, 0)), 60,
       255},
      {"relief shows under glass", LargestChange(Ridges(true, 0, 0.005f), Ridges(true, 0, 0)), 60, 255},
      // The stripes' fundamental spans 309 levels. At 1.5 pixels a box lets 41% of it through, a tent 17%.
      {"moire", Ripple(1.5f, 0), 0, 65},
      {"moire at a slant", Ripple(1.5f, 1), 0, 65},
      {"stripes at full size", Ripple(5, 0), 255, 255},
      {"a step of a zoom", ZoomStep(), 1, 6},
      {"a wall's wires come into view", LargestChange(WireCorner(-0.001f), WireCorner(0.001f)), 0, 1},
      // At x frame widths, atan(x / 1.2) to the lamp and atan(x / 0.7) to the viewer make twice atan(0.3).
      {"a highlight travels", HighlightColumn(phong(-0.3f, 10)), 278 - 20, 278 + 20},
      {"Flat keeps one shade", flat.Count(flat(0, 0)), 1040 * 40, 1040 * 40},
      {"a highlight rolls off", phong(0, 50)(0, 0)[2], phong(0, 40)(0, 0)[2] + 1, 254},
  };
  for (const auto& [what, figure, least, most] : rows)
    EXPECT_TRUE(least <= figure && figure <= most) << what << ": " << figure;
}

TEST(BadInput, IsSkippedWhileTheRestIsDrawn) {
  for (const RasterDrawMode mode :
       {kRasterDrawModeRough, kRasterDrawModeLine, kRasterDrawModeWire, kRasterDrawModePhong}) {
    Stage stage;
    stage.mode = mode;
    stage.AddTriangle(At(-1e7f, 20.5f), At(1e7f, 20.5f), At(0, 1e7f));
    const std::vector<uint16_t> expected = stage.Draw().frame;
    // Shows that the good triangle is drawn, so that the frames compared below aren't both empty.
    EXPECT_EQ(stage(10, 20)[0], 255);

    // Each kind of bad number is tried as an x, a y and a z.
    for (const float bad : {NAN, INFINITY, -INFINITY}) {
      stage.AddTriangle(At(0, 0), At(bad, 0), At(0, 9));
      stage.AddTriangle(At(0, 0), At(9, 0), At(0, bad));
      stage.AddTriangle(At(0, 0, bad), At(9, 0), At(0, 9));
    }
    // The first has no area. The second is finite, but products of its coordinates overflow a
    // float.
    stage.AddTriangle(At(1, 1), At(5, 5), At(9, 9));
    stage.AddTriangle(At(1e38f, 1e38f), At(3e38f, 1e38f), At(1e38f, 3e38f));
    // There are materials 0 and 1 only, so these are the nearest numbers outside. In the same way
    // points.size() is the first index past the end.
    for (const int16_t material : {-1, 2}) stage.AddTriangle(At(0, 0), At(9, 0), At(0, 9), material);
    for (const int index : {-1, int(stage.points.size()), INT32_MAX})
      stage.triangles.push_back({0, 1, index});
    // The sort also has to cope with the bad triangles, and the order it leaves must not change
    // the picture.
    __Sort(stage.triangles.size(), stage.triangles.data(), stage.points.data());
    EXPECT_TRUE(stage.Draw().frame == expected) << +mode;
  }
}

TEST(BadInput, InSurfacesAndEmptyScenesIsHarmless) {
  const Bytes texture(16, 255);
  Stage stage = LitPlate();
  stage.SetNormals(NAN, 0, INFINITY);
  stage.points[0].u = NAN;
  stage.points[5].v = 9e5f;
  stage.glass[0] = {.enabled = 1, .opticalCoefficient = INFINITY, .refraction = NAN, .aberration = 1e30f};
  stage.lights[0].position[0] = stage.materials[0].shininess = NAN;
  stage.SetMap(kTextureSlotScale, kMaterialMapTexture, 2, texture, NAN);
  stage.SetMap(kTextureSlotBump, kMaterialMapBump, 2, texture, INFINITY);
  stage.SetMap(kTextureSlotReflection, kMaterialMapReflection, 2, texture, NAN);
  // What the plate looks like is left open. Drawing has to come to an end, and the pixel just
  // right of the plate has to stay empty.
  EXPECT_EQ(stage.Draw()(64, 0), kNothing);

  // One 8-bit pixel, at the depth that the Draw above has set. With every count at 0 the null
  // pointers must not be followed, and the pixel keeps its bytes.
  uint8_t pixel[4] = {1, 2, 3, 4};
  __Sort(0, nullptr, nullptr);
  __RasterScene(pixel, nullptr, 1, 1, 4, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr, nullptr, 0, nullptr,
                nullptr);
  EXPECT_EQ(Bytes(pixel, pixel + 4), (Bytes{1, 2, 3, 4}));
}

}  // namespace

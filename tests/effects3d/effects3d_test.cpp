/*
 * Applies the 3D effects to small frames and judges the pictures by extents, widths of numerals,
 * chosen pixels, or equality with another render. The parameter tables come first and are joined
 * from string fragments that several effects share. Later tests replace layers or host callbacks
 * inside an applied effect, and such steps must stand between Apply and the render they are meant
 * for. The last test also counts the pages that the effect takes.
 */
#include "tests/support/ledger.h"
#include "tests/support/plugins.h"
#include "tests/support/scale_table.h"

namespace {

using std::string;

const string kHead = "Information custom\nRendering Mode popup Phong Rough|Line|Wire|Flat|Phong\n";
const string kThickness = "Thickness slider 5 0.001..1000 1..25\n";
const string kBevel = "Bevel slider 45 0.001..1000 1..100\n";
const string kRadius2 = "Radius2 slider 50 0..100 1..99\n";
// Strings at namespace scope are built in the order of their definitions, so kRulerType has to
// stand above kStraightRuler, and kLine above kRoundRuler. Otherwise the later ones would be
// joined from strings that aren't constructed yet.
const string kRulerType = "Ruler Type popup Type#1 " + kPatternItems;
const string kLine = kLineWidthLine + kLineColorLine + "Line Relief slider 0 -10000..10000 -100..100\n";
const string kStraightRuler =
    kRulerType + "Underline popup None " + kUnderlineItems + DivisionLines("5", "1") +
    "Offset Height slider 0 -1000..1000 -100..100\nHeight Scale slider 100 0..300 0.1..200\n";
const string kRoundRuler =
    "Height Scale slider 50 0..300 0.1..200\nRadius Offset slider 0 -1000..1000 -50..50\n" + kLine +
    "Sharpen checkbox 1\n";

// Leaves the Ruler group open. The ruler's own rows follow, and the second group-end in Tail
// closes it, after the first has closed the group of the digits.
string Placement(const string& scale, const string& rotationZ) {
  return "Position point 360,288\nScale slider " + scale + " -1000..1000 10..150\n" +
         "Rotation X angle 0\nRotation Y angle 0\nRotation Z angle " + rotationZ + R"(
Normal Oscillation slider 0 -30000..30000 -45..45
Oscillation Frequency slider 0 -30000..30000 -100..100
Ruler group
)";
}

string Tail(const string& digitsRotation) {
  return kDigitsLines + "Digits Rotation checkbox " + digitsRotation + R"(
group-end
group-end
Material group
Ambient color #008032
Diffuse color #C88032
Speculare color #FFFFFF
Shininess slider 15 -1000..1000 0..100
Shinstrength slider 100 -1000..1000 0..500
Self Illumination slider 0 -1000..1000 0..100
Transparancy slider 0 0..100 0..100
Glass checkbox 0
Refraction slider -50 -1000..1000 -100..100
Optical Coefficient slider 15 -1000..1000 -100..100
Aberration slider 20 0..1000 0..100
Texture Reflection layer none
Reflection Percent slider 100 -1000..1000 0..100
group-end
Light group
Multiply slider 100 -1000..1000 0..150
Light Color color #FFFFFF
Rotate UV angle 0
Rotate WV slider 45 -10000..10000 0..180
Backup Light checkbox 1
group-end
Cut Alpha checkbox 0
)";
}

// Projects store values by index: these tables must never change.
TEST(Effects3D, Parameters) {
  // Offset End stands before Offset Start here but after it in the triangle's table. Since the
  // index is what counts, the rows can't be brought into one order.
  EXPECT_EQ(
      ParamTable("TVXDovex3D"),
      kHead + R"(Dovex3D Type popup Simple Simple|Smooth|Double|Double Smooth|Double Ruler|Double Ruler Smooth
Length slider 100 0.001..1000 10..110
Width slider 20 0.001..1000 10..110
)" + kThickness +
          "Bevel slider 40 0.001..1000 1..100\n" + Placement("100", "180") + kStraightRuler +
          "Offset End slider 3 -1000..1000 0..50\nOffset Start slider 3 -1000..1000 0..50\n" + kLine +
          Tail("0"));

  EXPECT_EQ(ParamTable("TVXDovex3DRing"),
            kHead + "Ruler 3D Type popup Simple Simple|Smooth\nRadius1 slider 70 0.001..1000 10..110\n" +
                kRadius2 + kThickness + kBevel + Placement("100", "0") +
                "Scheme popup Custom Custom|Watch|Watch #1|Watch Rome\n" + kRulerType +
                "Subdivide By popup x 10 x 12|x 10|x 5|x 2|x 1\nUnderline popup Type#1 " + kUnderlineItems +
                DivisionLines("4.5", "4.5") + kRoundRuler + "Angle Offset angle 0\n" + Tail("1"));

  EXPECT_EQ(
      ParamTable("TVXDovex3DAlidade"),
      kHead +
          "Dovex3D Type popup Simple Simple|Smooth|Smooth1|Smooth2\nRadius slider 100 0.001..1000 10..110\n" +
          kRadius2 + "Base slider 50 0..1000 0..100\nBase Width slider 100 0.00002..300 1..200\n" +
          kThickness + kBevel + "Bevel Base slider 45 0.001..1000 1..100\n" + Placement("75", "180") +
          kRulerType + "Underline popup Type#1 " + kUnderlineItems + kRoundRuler +
          "Second Ruler checkbox 1\n" + Tail("1"));

  EXPECT_EQ(ParamTable("TVXDovex3DTriangle"),
            kHead + R"(Dovex3D Type popup Simple Simple|Smooth
Length Horizontal slider 100 0.001..1000 10..110
Length Vertical slider 50 0.001..1000 10..110
Width slider 50 0.00002..200 1..100
)" + kThickness +
                kBevel + Placement("100", "0") + kStraightRuler +
                "Offset Start slider 0 -1000..1000 0..50\nOffset End slider 0 -1000..1000 0..50\n" + kLine +
                Tail("0"));
}

TEST(Effects3D, BodiesAreSizedByTheWidthAlone) {
  const std::vector<int> boxes[] = {
      {0, 130, 199, 169}, {30, 80, 169, 219}, {6, 75, 193, 179}, {0, 100, 199, 199}};
  // The frame is higher than wide, so a size taken from the height would show. Percentages work
  // out from the width of 200 about the middle at 100,150: the ruler is 200 by 20% = 40 and covers
  // rows 130 to 169, and the ring's radius is 70% of half the width, 70 pixels. Depths alternate
  // to cover both.
  for (size_t i = 0; i < kAll3D.size(); ++i) {
    const Extent body = ExtentOf(Picture(kAll3D[i], {200, 300}, {}, {.deep = i % 2 == 0}));
    EXPECT_EQ((std::vector{body.left, body.top, body.right, body.bottom}), boxes[i]) << kAll3D[i];
  }
}

TEST(Effects3D, ScalesStartWhereTheyShould) {
  // With a spacing that leaves only the first numeral.
  const auto first = [](const string& name, Settings settings) {
    settings.insert(settings.end(), {"Rendering Mode=Rough", "Digits Size=16", "Ruler/Scale=3000"});
    return NumeralsOf(Picture(name, {300, 300}, settings));
  };
  // 20% of 300 puts the first numeral at 60. The tolerance of 8 allows for the numeral's own width
  // and side bearings.
  const Extent ruler = first("TVXDovex3D", {"Offset Start=20"});
  EXPECT_NEAR(ruler.left, 60, 8);
  EXPECT_LT(ruler.top, 150);
  // The triangle's horizontal scale is moved in from the left by Offset End, where the ruler above
  // uses Offset Start.
  const Extent square = first("TVXDovex3DTriangle", {"Offset End=20"});
  EXPECT_NEAR(square.left, 60, 8);
  // The triangle is 50% of 300 = 150 high about the middle at 150, so its upper edge is at 75 and
  // the numeral has to be close to that edge.
  EXPECT_LT(square.bottom, 75 + 30);
}

TEST(Effects3D, DialsReadTheRightWayRound) {
  // The width of the numerals that a frame 40 high shows when the body's centre is at this point.
  const auto numerals = [](const string& name, const string& center, Settings settings) {
    settings.insert(settings.end(), {"Rendering Mode=Rough", "Digits Size=20", "Position=" + center});
    // The low frame works as a window: moving the body's centre outside it leaves one part of the
    // dial in view, whose numeral can then be told by its width.
    const Extent ink = NumeralsOf(Picture(name, {300, 40}, settings));
    return ink.right - ink.left;
  };
  // The watch's only numeral of two digits is at the top.
  const int six = numerals("TVXDovex3DRing", "150,-60", {"Scheme=Watch"});
  EXPECT_GT(six, 5);
  EXPECT_GT(numerals("TVXDovex3DRing", "150,100", {"Scheme=Watch"}), six + 5);

  // The protractor's left foot has "0", its right one "180".
  const Settings alongRadius = {"Second Ruler=0", "Digits Rotation=0"};
  // A centre at the right border leaves the left half in view, and one at the left border the
  // right half. The second ruler is off because its numerals would add to the measured width.
  const int zero = numerals("TVXDovex3DAlidade", "300,30", alongRadius);
  EXPECT_GT(zero, 2);
  EXPECT_GT(numerals("TVXDovex3DAlidade", "0,30", alongRadius), zero + 8);
}

TEST(Effects3D, BackgroundIsTheOverlapOfTheInputOrNothing) {
  for (const bool deep : {false, true}) {
    const auto effect = Apply("TVXDovex3DRing", {60, 40}, {"Position=50,30", "Scale=20", "Glass=1"});
    effect->layers[0] = SampleLayer(deep);  // 37 x 23
    const World over = Picture(*effect, {.deep = deep});
    // Column 35 and row 22 are still inside the input, while column 37 and row 23 are the first
    // ones beyond it.
    EXPECT_EQ(PixelAt(over, 35, 22), PixelAt(SampleLayer(deep), 35, 22));
    EXPECT_EQ(PixelAt(over, 37, 22), Pixel{});
    EXPECT_EQ(PixelAt(over, 35, 23), Pixel{});
    SetParam(*effect, "Cut Alpha=1");
    // The ring's radius is 70% of 30, scaled by 20% to about 4 pixels around column 50. Anything
    // left of column 40 would therefore be background.
    EXPECT_GT(ExtentOf(Picture(*effect, {.deep = deep})).left, 40);
  }
}

TEST(Effects3D, BothDepthsGiveOnePicture) {
  for (const string& name : kAll3D) {
    for (const Settings& settings :
         {Settings{}, {"Line Relief=30", "Glass=1", "Texture Reflection=any", "Reflection Percent=50"}}) {
      // One effect renders both depths from the same 8-bit input, so differences come from the
      // rendering. Full scale is 32768 at 16 bits and 255 at 8, hence the conversion before
      // comparing.
      const auto effect = Apply(name, {120, 90}, settings);
      effect->layers[0] = SampleLayer();
      const std::vector<Pixel> shallow = PixelsOf(Picture(*effect));
      const std::vector<Pixel> deep = PixelsOf(Picture(*effect, {.deep = true}));
      double largest = 0;
      for (size_t i = 0; i < 4 * deep.size(); ++i)
        largest = std::max(largest, std::abs(deep[i / 4][i % 4] * 255.0 / 32768 - shallow[i / 4][i % 4]));
      // Ink too faint for 8 bits still raises the relief at 16.
      EXPECT_LT(largest, settings.empty() ? 2 : 25) << name;
    }
  }
}

TEST(Effects3D, FlatFaceIsBrightestTowardsTheLightAndMirrorsUpright) {
  // A plain disc, at its right, bottom, left and top.
  const auto rim = [](const string& setting) {
    const World disc =
        Picture("TVXDovex3DRing", {60, 60},
                {"Radius1=100", "Radius2=0", "Bevel=100", "Height Scale=0", "Draw Digits=0", setting});
    // The disc's middle lies between pixels, at 29.5, so 50 and 9 are equally far from it. The
    // order matches the light's quarter turns below, clockwise on the screen from the right.
    return std::array{PixelAt(disc, 50, 30), PixelAt(disc, 30, 50), PixelAt(disc, 9, 30),
                      PixelAt(disc, 30, 9)};
  };
  for (int side = 0; side < 4; ++side) {
    const std::array lit = rim(Setting("Rotate UV", 90 * side));
    EXPECT_EQ(std::ranges::max_element(lit, {}, [](const Pixel& p) { return p[2]; }) - lit.begin(), side);
  }
  const auto [right, bottom, left, top] = rim("Texture Reflection=red rightwards, green downwards");
  // Index 1 is red and 2 is green. A reflection turned upside down or left to right would reverse
  // one of the two differences.
  EXPECT_GT(right[1], left[1] + 60);
  EXPECT_GT(bottom[2], top[2] + 60);
}

TEST(Effects3D, ReflectionOfAnotherDepthLooksTheSame) {
  const auto effect = Apply("TVXDovex3D", {60, 40}, {"Texture Reflection=8-bit"});
  const World fromShallow = Picture(*effect, {.deep = true});
  effect->layers[FindParam(*effect, "Texture Reflection")] = SampleLayer(true);
  EXPECT_TRUE(Picture(*effect, {.deep = true}).bytes == fromShallow.bytes);
  // The equality above would also hold if no reflection were drawn at all, so the picture without
  // one has to differ.
  EXPECT_FALSE(Picture("TVXDovex3D", {60, 40}, {}, {.deep = true}).bytes == fromShallow.bytes);
}

TEST(Effects3D, FailedCheckOutOnlyRemovesTheReflection) {
  const auto effect = Apply("TVXDovex3D", {60, 40}, {"Texture Reflection=any"});
  // The replacements must be lambdas without captures, as the host's callbacks are plain function
  // pointers.
  effect->inData.inter.checkout_param = [](PF_ProgPtr, int32_t, int32_t time, int32_t step, uint32_t scale,
                                           PF_ParamDef*) {
    // Time advances by 4 per frame in a scale of 100, so frame 7 is at 28.
    EXPECT_EQ((std::array{time, step, int32_t(scale)}),
              (std::array{28, 4, 100}));  // Frame 7, at 25 a second.
    return 9;
  };
  effect->inData.inter.checkin_param = [](PF_ProgPtr, PF_ParamDef*) { return 33; };
  const Rendered rendered = Render(*effect, {.frame = 7});
  // The check-in's 33 is reported and not the check-out's 9, which shows that the check-in runs
  // even after a failed check-out.
  EXPECT_EQ(rendered.error, 33);
  EXPECT_TRUE(rendered.output.bytes == Picture("TVXDovex3D", {60, 40}, {}).bytes);
}

TEST(Effects3D, WobbleDependsOnTheFrameAlone) {
  for (const string& name : kAll3D) {
    const auto effect = Apply(name, {60, 40}, {"Normal Oscillation=40", "Oscillation Frequency=90"});
    const World third = Picture(*effect, {.frame = 3});
    EXPECT_FALSE(Picture(*effect, {.frame = 4}).bytes == third.bytes) << name;
    // Frame 3 is rendered again after frame 4, so a wobble that carried state from one render to
    // the next would show here.
    EXPECT_TRUE(Picture(*effect, {.frame = 3}).bytes == third.bytes) << name;
  }
}

TEST(Effects3D, TextureThatIsTooLargeLeavesThePlainBody) {
  // The radius is 853.36% of 1920, scaled by 1% to about 164 pixels, which keeps the body small on
  // the frame however large its texture would be.
  const Settings ring = {"Radius1=853.36", "Scale=1", "Rendering Mode=Rough", "Line Relief=50"};
  const auto effect = Apply("TVXDovex3DRing", {3840, 2}, ring);
  // Needs the module that Apply has loaded, and has to come before the render whose pages are
  // counted.
  OpenLedger(effect->file.module.get());
  // The point is 160 from the centre, just within the rim, and has the default Diffuse colour,
  // #C88032, without ruler or relief.
  EXPECT_EQ(PixelAt(Picture(*effect), 1920 + 160, 1), (Pixel{255, 200, 128, 50}));
  EXPECT_EQ(gLedger.pagesTaken, 4);  // The mesh and the frames.
}

}  // namespace

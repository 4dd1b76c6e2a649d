/*
 * Applies the flat effects with settings given as text and examines what they render and how their
 * controls behave. The tests pin single pixels and extents worked out by hand, or compare whole
 * pictures with a second one, drawn directly by DrawStraightScale or DrawRingScale or rendered
 * from settings that must be equivalent. Settings that a test doesn't name keep the defaults of
 * the parameter tables, and the hand-made numbers rest on those. The last test follows the greying
 * of controls through a series of events whose order matters.
 */
#include <algorithm>

#include "scale/straight_scale.h"
#include "tests/support/canvas.h"
#include "tests/support/scale_table.h"

namespace {

const std::string kMirrorLine = "Mirror Type popup None None|Mirror|Double\n";

// Projects store values by index: these tables must never change.
TEST(Straight2D, Parameters) {
  // The table is compared as one string, so a row that moves, or a changed default, range or popup
  // item, fails just like a missing control.
  EXPECT_EQ(ParamTable("TVXDovex"),
            "Information custom\nType popup Type#1 " + kPatternItems + "Underline popup None " +
                kUnderlineItems + kMirrorLine +
                "Orientation popup Horizontal Horizontal|Vertical|Horizontal Inv.|Vertical Inv.\n" +
                DivisionLines("5", "1") + R"(Shift Height slider 25 -1000..1000 0..100
Height slider 10 0..1000 1..50
Offset Start slider 0 -1000..1000 0..50
Offset End slider 0 -1000..1000 0..50
)" + kLineWidthLine +
                kLineColorLine + kDigitsLines + "Digits Rotation checkbox 0\ngroup-end\n");
}

TEST(Ring2D, Parameters) {
  EXPECT_EQ(ParamTable("TVXDovexRing"),
            "Information custom\nScheme popup Custom Custom|Watch|Watch #1|Watch Roman\nType popup Type#1 " +
                kPatternItems + "Subdivide By popup x 10 x 12|x 10|x 5|x 2|x 1\nUnderline popup None " +
                kUnderlineItems + kMirrorLine + R"(Position point 360,288
Radius slider 75 0..30000 10..200
Height slider 15 -30000..30000 1..200
Angle Offset angle 0
Arc Length slider 360 -360..360 -360..360
)" + DivisionLines("4.5", "4.5") +
                kLineWidthLine + "Sharpen checkbox 1\n" + kLineColorLine + kDigitsLines +
                R"(Digits Rotation popup Type One Type One|Type Two|Type One Flip|Type Two Flip|Constant
Radius Scale slider 0 -10000..10000 -100..100
group-end
)");
}

TEST(Straight2D, ReplacesTheLayerByTheScaleAtBothDepths) {
  for (const bool deep : {false, true}) {
    const auto effect = Apply("TVXDovex", {200, 100});
    effect->layers[0] = SampleLayer(deep);
    const World world = Picture(*effect, {.deep = deep});
    const uint16_t full = FullValue(world);
    // The base line is at 50, and ticks are 10, 20 and 30 long.
    EXPECT_EQ(PixelAt(world, 5, 60), (Pixel{full, full, full, 0}));
    // The default line reaches 1.5 pixels, so one pixel beside a tick gets 1.5 - 1 = 0.5 of full
    // alpha, 127 at 8 bits, and two pixels beside it nothing. The colour isn't premultiplied and
    // stays full.
    EXPECT_EQ(PixelAt(world, 6, 55), (Pixel{uint16_t(full / 2), full, full, 0}));
    EXPECT_EQ(PixelAt(world, 7, 55), Pixel{});
    EXPECT_EQ(PixelAt(world, 5, 62), Pixel{});
    // Ticks are 5 pixels apart, so the fifth, a medium one, is at 25 and the tenth, a major one,
    // at 50.
    EXPECT_EQ(PixelAt(world, 25, 70)[0], full);
    EXPECT_EQ(PixelAt(world, 50, 80)[0], full);
    // The ticks point down from 50, and their round caps reach one row up. Remains of the input
    // layer above the scale would lift this edge too.
    EXPECT_EQ(ExtentOf(world).top, 49);
    EXPECT_GT(NumeralsOf(world).top, 80);
  }
}

TEST(Straight2D, OrientationChoosesAxisAndDirection) {
  // With one tick only, 30 long and starting 10 in from the end.
  const int boxes[][4] = {{10, 50, 10, 80}, {50, 10, 80, 10}, {190, 50, 190, 80}, {50, 95, 80, 95}};
  // Offset Start is a share of the width on either axis, so 5% of 200 puts the tick at 10 even
  // when vertical. The inverted scales count back from the far end by Offset End, 5% of their own
  // axis: 200 - 10 = 190 and 100 - 5 = 95.
  for (int i = 0; i < 4; ++i) {
    // Draft strokes are one pixel wide without soft edges, which makes the box exact, and a
    // spacing of 1000 puts the second tick outside the frame.
    const Extent tick = ExtentOf(Picture("TVXDovex", {200, 100},
                                         {"Orientation=" + std::to_string(i + 1), "Scale=1000",
                                          "Offset Start=5", "Offset End=5", "Draw Digits=0"},
                                         {.draft = true}));
    EXPECT_EQ((std::vector{tick.left, tick.top, tick.right, tick.bottom}),
              std::vector(boxes[i], boxes[i] + 4))
        << i;
  }
}

// Every control has a value of its own, but for those that the passes go through. At half of 400 pixels, 1%
// is 2.
const Settings kSharedControls = {
    "Type=Type#7", "Underline=Type#4", "Start Value=17",     "Scale=9",        "Division Value=4",
    "Height=6",    "Line Width=2.5",   "Line Color=#102030", "Digits Size=28", "Digits Color=#C08040"};

TEST(Straight2D, EveryControlReachesThePicture) {
  for (int pass = 0; pass < 4; ++pass) {
    const Canvas expected({200, 150});
    // The direction is renderer state and not a member of the settings, so it has to be set before
    // the direct drawing. Together with `vertical` it gives Orientation 1 to 4.
    gScaleReversed = pass >= 2;
    DrawStraightScale(expected.target, {.pattern = 7,
                                        .vertical = pass % 2 == 1,
                                        .mirror = MirrorMode(1 + pass % 3),
                                        .drawDigits = pass != 0,
                                        .startValue = 17,
                                        .pixelsPerDivision = 4.5f,
                                        .divisionValue = 4,
                                        .baseline = 70,
                                        .tickHeight = 12,
                                        .offsetStart = 8,
                                        .offsetEnd = 13,
                                        .lineWidth = 1.25f,
                                        .lineColor = ToUnit({0x10, 0x20, 0x30}),
                                        .digitColor = {0xC0, 0x80, 0x40},
                                        .digitSize = 14,
                                        .digitRotation = pass != 1,
                                        .underline = kUnderlineStyleType4});
    const Settings own = {"Shift Height=35",
                          "Offset Start=8",
                          "Offset End=13",
                          Setting("Orientation", 1 + pass),
                          Setting("Mirror Type", 1 + pass % 3),
                          Setting("Draw Digits", pass != 0),
                          Setting("Digits Rotation", pass != 1)};
    // Controls in pixels are given doubled, such as Scale 9 for a spacing of 4.5, while
    // percentages apply to the halved frame: Height 6 of 200 is 12.
    const World picture = Picture("TVXDovex", {400, 300}, kSharedControls + own, {.downsample = 2});
    EXPECT_TRUE(PixelsOf(picture) == PixelsOf(expected.world)) << "pass " << pass;
    // Two empty pictures would be equal as well, so the line's exact colour has to occur, and that
    // of the numerals just when they are drawn.
    EXPECT_GT(std::ranges::count(PixelsOf(picture), Pixel{255, 0x10, 0x20, 0x30}), 0);
    EXPECT_EQ(std::ranges::count(PixelsOf(picture), Pixel{255, 0xC0, 0x80, 0x40}) > 0, pass != 0);
  }
}

TEST(Ring2D, EveryControlReachesThePicture) {
  const DigitOrientation orientations[] = {kDigitOrientationTypeOne, kDigitOrientationTypeTwo,
                                           kDigitOrientationTypeOneFlip, kDigitOrientationTypeTwoFlip,
                                           kDigitOrientationConstant};
  for (int pass = 0; pass < 6; ++pass) {
    RingScaleSettings dial = {.pattern = 7,
                              .subdivision = kSubdivisionX5,
                              .mirror = MirrorMode(1 + pass % 3),
                              .drawDigits = pass != 0,
                              .startValue = 17,
                              .degreesPerDivision = 9,
                              .divisionValue = 4,
                              .centerX = 95,
                              .centerY = 80,
                              .radiusFraction = 0.25f,
                              .angleOffset = 25,
                              .arcLength = 230,
                              .digitRadiusOffset = -3,
                              .tickHeight = 12,
                              .lineWidth = 1.25f,
                              .sharpen = pass != 1,
                              .lineColor = ToUnit({0x10, 0x20, 0x30}),
                              .digitColor = {0xC0, 0x80, 0x40},
                              .digitSize = 14,
                              .digitOrientation = orientations[pass % 5],
                              .underline = kUnderlineStyleType4};
    // This has to come before the direct drawing and before `own` is built from the dial, so that
    // both sides get the scheme.
    if (pass == 5) MakeRomanWatch(dial);
    const Canvas expected({200, 150});
    DrawRingScale(expected.target, dial);
    // Position halves to 95,80 and Radius 50 comes to a quarter of the width, but angles and
    // Radius Scale are passed on unchanged. The Digits Rotation popup counts from 1,
    // DigitOrientation from 0.
    const Settings own = {"Subdivide By=x 5",
                          "Position=190,160",
                          "Radius=50",
                          "Angle Offset=25",
                          "Arc Length=230",
                          "Radius Scale=-3",
                          Setting("Mirror Type", dial.mirror),
                          Setting("Draw Digits", dial.drawDigits),
                          Setting("Sharpen", dial.sharpen),
                          Setting("Digits Rotation", 1 + pass % 5),
                          Setting("Scheme", dial.scheme)};
    const World picture = Picture("TVXDovexRing", {400, 300}, kSharedControls + own, {.downsample = 2});
    EXPECT_TRUE(PixelsOf(picture) == PixelsOf(expected.world)) << "pass " << pass;
  }
}

TEST(Effects, HalfResolutionIsTheSmallPictureWithHalvedPixelSizes) {
  const struct {
    const char* name;
    Settings large, small;
  } cases[] = {
      {"TVXDovex", {"Scale=10"}, {}},
      {"TVXDovexRing", {"Position=40,60", "Radius Scale=5"}, {"Position=20,30", "Radius Scale=5"}},
      {"TVXDovex3D", {"Ruler/Scale=10"}, {}},
  };
  // What is doubled for the large picture is in pixels: line width, digit size, the position and a
  // straight scale's spacing. The ring's spacing is in degrees and stays. "Ruler/" picks the Scale
  // in the Ruler group, because the 3D effect has another one for its body.
  for (const auto& [name, large, small] : cases) {
    EXPECT_TRUE(
        Picture(name, {240, 160}, large + Settings{"Line Width=3", "Digits Size=24"}, {.downsample = 2})
            .bytes == Picture(name, {120, 80}, small + Settings{"Line Width=1.5", "Digits Size=12"}).bytes)
        << name;
  }
}

TEST(Ring2D, DrawsAboutItsPosition) {
  const World world = Picture("TVXDovexRing", {200, 200}, {"Position=97,100", "Radius=50", "Draw Digits=0"});
  // The major tick at 0 degrees runs from 147 to 192 and narrows from a reach of 1.5 to 0.375.
  EXPECT_EQ(PixelAt(world, 145, 100)[0], 0);
  // One pixel off the middle, a reach of 1.5 leaves 0.5, which is 127 of 255. At the far end 0.375
  // gives 95 on the middle itself.
  EXPECT_EQ(PixelAt(world, 147, 101)[0], 127);
  EXPECT_EQ(PixelAt(world, 192, 100)[0], 95);
  // Major ticks come every 10 * 4.5 = 45 degrees, so one points left and ends 50 + 45 = 95 from
  // the centre.
  EXPECT_EQ(ExtentOf(world).left, 97 - 95);
}

TEST(Ring2D, WatchSchemesOverrideFiveSettings) {
  const auto dial = [](Settings settings) {
    settings.insert(settings.end(), {"Radius=40", "Height=5", "Angle Offset=10", "Draw Digits=0"});
    return Picture("TVXDovexRing", {120, 120}, settings).bytes;
  };
  // A full turn holds 48 ticks of 7.5 degrees, and 48 * 0.25 makes 12 hours. Start Value=7 must
  // have no effect.
  EXPECT_TRUE(dial({"Scheme=Watch", "Start Value=7"}) ==
              dial({"Scale=7.5", "Division Value=0.25", "Subdivide By=x 12"}));
  EXPECT_TRUE(dial({"Scheme=Watch Roman"}) == dial({"Scheme=Watch"}));
  EXPECT_TRUE(dial({"Scheme=Watch #1"}) == dial({"Scale=15", "Division Value=0.5", "Subdivide By=x 2"}));
  // Digits Rotation is the fifth setting and shows only in the numerals, so this pair leaves them
  // on, unlike `dial`.
  EXPECT_TRUE(Picture("TVXDovexRing", {120, 120}, {"Radius=30", "Scheme=Watch", "Digits Rotation=2"}).bytes ==
              Picture("TVXDovexRing", {120, 120}, {"Radius=30", "Scheme=Watch", "Digits Rotation=5"}).bytes);
}

// Returns the indices of the disabled controls in ascending order, and checks on the way that both
// flags agree on every control.
std::vector<int> GreyedOut(const Effect& effect) {
  std::vector<int> indices;
  for (int i = 0; i < std::ssize(effect.params); ++i) {
    const bool disabled = effect.params[i].ui_flags & PF_PUI_DISABLED;
    EXPECT_EQ(disabled, bool(effect.params[i].flags & PF_ParamFlag_COLLAPSE_TWIRLY));
    if (disabled) indices.push_back(i);
  }
  return indices;
}

TEST(Schemes, GreyOutAndFreeTheirControls) {
  // Index 0 is the input layer, which makes 4 the flat ring's Subdivide By.
  const std::pair<std::string, std::vector<int>> rings[] = {{"TVXDovexRing", {4, 12, 13, 14, 22}},
                                                            {"TVXDovex3DRing", {18, 20, 21, 22, 34}}};
  for (const auto& [name, controls] : rings) {
    const auto effect = Apply(name, kDefaultSize, {"Scheme=3"});
    EXPECT_EQ(GreyedOut(*effect), controls);
    SetParam(*effect, "Scheme=Custom");
    EXPECT_TRUE(GreyedOut(*effect).empty());

    // As when a project is opened.
    effect->params[FindParam(*effect, "Scheme")].u.pd.value = 4;
    // A change to another control doesn't bring the greying up to date with the scheme written
    // above; the host's request for a UI update does.
    SetParam(*effect, "Line Width=2");
    EXPECT_TRUE(GreyedOut(*effect).empty());
    Send(*effect, PF_Cmd_UPDATE_PARAMS_UI);
    EXPECT_EQ(GreyedOut(*effect), controls);

    // Without the host's suites the controls can't be altered: choosing Custom must then leave
    // them grey, whether the provider refuses or is absent.
    SPBasicSuite refusing = {[](const char*, int32_t, const void**) { return 1; }, nullptr};
    for (SPBasicSuite* suite : {&refusing, static_cast<SPBasicSuite*>(nullptr)}) {
      effect->inData.pica_basicP = suite;
      SetParam(*effect, "Scheme=Custom");
      EXPECT_EQ(GreyedOut(*effect), controls);
    }
  }
}

}  // namespace

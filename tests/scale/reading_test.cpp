// Numerals read the right way, from the controls to the picture and through the real GDI.

#include <cmath>

#include "platform/numbers.h"
#include "tests/support/plugins.h"

namespace {

// The red ink, turned back so that a text that runs at `degrees` clockwise stands upright.
World Upright(const World& picture, int degrees) {
  World upright = MakeClearWorld({80, 80}, false);
  const Extent ink = NumeralsOf(picture);
  const double cosine = std::cos(Radians(degrees));
  const double sine = std::sin(Radians(degrees));
  for (int i = 0; i < 80 * 80 && ink.count > 0; ++i) {
    const int along = i % 80 - 40;
    const int down = i / 80 - 40;
    const int x = (ink.left + ink.right) / 2 + std::lround(cosine * along - sine * down);
    const int y = (ink.top + ink.bottom) / 2 + std::lround(sine * along + cosine * down);
    if (x >= ink.left && x <= ink.right && y >= ink.top && y <= ink.bottom)
      SetPixel(upright, i % 80, i / 80, PixelAt(picture, x, y));
  }
  return upright;
}

// Two characters side by side. The first has its bar at the top; the second, a ring, has more ink.
void ExpectSeventy(const World& upright) {
  const Extent box = NumeralsOf(upright);
  ASSERT_GT(box.count, 0);
  const int width = box.right - box.left + 1;
  const int height = box.bottom - box.top + 1;
  int ink[2][3] = {};  // By half and by third.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel pixel = PixelAt(upright, box.left + x, box.top + y);
      ink[2 * x / width][3 * y / height] += pixel[0] > 127 && pixel[2] < 64;
    }
  }
  EXPECT_NEAR(double(width) / height, 1.45, 0.35);
  EXPECT_GT(ink[0][0], 1.5 * ink[0][2]);
  EXPECT_GT(ink[1][1] + ink[1][2], 1.5 * (ink[0][1] + ink[0][2]));
}

TEST(Numerals, StandTheRightWayUpAndInOrder) {
  const Settings straight = {"Start Value=70", "Scale=300", "Offset Start=30", "Offset End=30",
                             "Shift Height=50"};
  const Settings band = {"Start Value=70", "Ruler/Scale=300",      "Offset Start=30",
                         "Offset End=30",  "Rendering Mode=Rough", "Height Scale=10"};
  // The first tick, 70, is half a division past the start, at 120 degrees.
  const Settings dial = {"Start Value=69.5", "Division Value=1", "Scale=100",
                         "Angle Offset=70",  "Radius=70",        "Height=2"};
  const Settings ring = {"Start Value=69.5",     "Division Value=1", "Ruler/Scale=100", "Angle Offset=70",
                         "Rendering Mode=Rough", "Radius1=100",      "Height Scale=20"};
  const struct {
    const char* name;
    Settings settings;
    std::vector<int> degrees;  // For each choice of "Digits Rotation".
  } rows[] = {
      {"TVXDovex", straight, {90, 0}},
      {"TVXDovex", straight + Settings{"Orientation=Vertical", "Mirror Type=Mirror"}, {0, 90}},
      {"TVXDovex", straight + Settings{"Orientation=Horizontal Inv."}, {90, 0}},
      {"TVXDovexRing", dial, {120, 210, 300, 30, 0}},
      {"TVXDovexRing", dial + Settings{"Mirror Type=Mirror"}, {120, 210, 300, 30, 0}},
      {"TVXDovex3D", band + Settings{"Width=40"}, {90, 0}},
      {"TVXDovex3DTriangle", band + Settings{"Width=120", "Length Vertical=90"}, {90, 0}},
      {"TVXDovex3DRing", ring, {120, 210}},
  };
  for (const auto& [name, settings, degrees] : rows) {
    const auto effect = Apply(name, {300, 300}, settings + Settings{"Digits Size=30"});
    const bool isMenu = degrees.size() > 2;
    for (int choice = 0; choice < std::ssize(degrees); ++choice) {
      SetParam(*effect, Setting("Digits Rotation", choice + isMenu));
      for (const bool draft : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << name << ", " << settings.back() << ", choice " << choice << ", draft " << draft);
        ExpectSeventy(Upright(Picture(*effect, {.draft = draft}), degrees[choice]));
      }
    }
  }
}

}  // namespace

// A clear world for the scale renderer to draw into, with the renderer in its plain modes.
#pragma once

#include "scale/ring_scale.h"
#include "tests/support/plugins.h"

struct Canvas {
  World world;
  ScaleTarget target;

  explicit Canvas(Size size, bool highQuality = true, bool deep = false)
      : world(MakeClearWorld(size, deep)),
        target{RecordOf(world).data, size.width, size.height, world.rowBytes / (deep ? 2 : 1)} {
    SetScaleFormat(highQuality, deep);
    SetScaleTarget(target);
    gScaleReversed = gDigitsFlipped = gColorPrefilled = gGlyphSolidColor = gProtractorDigits = false;
    gDigitStyle = kRingSchemeCustom;
  }
  Canvas(const Canvas&) = delete;
  ~Canvas() { EXPECT_TRUE(AreGuardsIntact(world)); }

  Pixel At(int x, int y) const { return PixelAt(world, x, y); }
  int Alpha(int x, int y) const { return At(x, y)[0]; }
};

// What the scheme of that name puts in place of the user's settings.
inline void MakeRomanWatch(RingScaleSettings& dial) {
  dial.scheme = kRingSchemeWatchRoman, dial.digitOrientation = kDigitOrientationConstant;
  dial.subdivision = kSubdivisionX12, dial.startValue = 0, dial.degreesPerDivision = 7.5f,
  dial.divisionValue = 0.25f;
}

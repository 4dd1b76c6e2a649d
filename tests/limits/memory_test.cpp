#include "tests/support/ledger.h"
#include "tests/support/plugins.h"

namespace {

// With every kind of buffer in use, and a few numerals in the frame.
std::unique_ptr<Effect> BusyEffect(const std::string& name) {
  if (name == "TVXDovex") return Apply(name, {48, 48}, {"Start Value=-2.5", "Division Value=0.25"});
  if (name == "TVXDovexRing") return Apply(name, {48, 48}, {"Radius=20", "Scale=20"});
  return Apply(name, {48, 48}, {"Line Relief=50", "Texture Reflection=any"});
}

// The host itself throws when a layer stays checked out.
TEST(Memory, AnyAllocationMayFailWithoutALeak) {
  for (const std::string& name : kAllPlugins) {
    const auto effect = BusyEffect(name);
    const bool is3D = name.find("3D") != std::string::npos;
    int refusals = 0;
    for (int failing = 1;; ++failing) {
      SCOPED_TRACE(name + ", allocation " + std::to_string(failing));
      OpenLedger(effect->file.module.get());
      gLedger.failingAllocation = failing;
      const PF_Err error = Render(*effect).error;
      ASSERT_EQ(gLedger.pagesOut, 0);
      ASSERT_EQ(gLedger.objectsOut, 0);
      if (gLedger.pagesTaken < failing) {
        EXPECT_EQ(error, PF_Err_NONE);
        EXPECT_GT(gLedger.objectsTaken, 2);
        break;
      }
      ASSERT_TRUE(error == PF_Err_NONE || error == PF_Err_OUT_OF_MEMORY);
      refusals += error != PF_Err_NONE;
    }
    // Glyphs and scale textures are done without; not so the two mesh arrays, the two frames, the reflection
    // and each bump map.
    EXPECT_EQ(refusals, !is3D ? 0 : name == "TVXDovex3DAlidade" ? 7 : 6) << name;
  }
}

TEST(Memory, FlatEffectsTakeNoFrameSizedBuffer) {
  for (const char* name : {"TVXDovex", "TVXDovexRing"}) {
    const auto effect = Apply(name, {400, 400}, {"Mirror Type=Double"});
    OpenLedger(effect->file.module.get());
    Picture(*effect);
    EXPECT_GT(gLedger.largestBytes, 0u);
    EXPECT_LT(gLedger.largestBytes, 40'000u);
  }
}

}  // namespace

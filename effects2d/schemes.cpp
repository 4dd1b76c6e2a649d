/*
 * Replaces the user's dial settings with fixed watch-face values, and greys out the controls that
 * these values override. ApplySchemePreset works on the settings of one render and leaves the
 * parameters alone, while UpdateSchemeControls changes only the flags of the controls. Both decide
 * through IsWatch, so they agree on which schemes override.
 */
#include "effects2d/schemes.h"

#include "frame/params.h"
#include "frame/suites.h"

namespace {

constexpr int kParamUtilsSuiteVersion = 1;

// 48 divisions of 7.5 degrees make a full turn, and 48 steps of 0.25 make 12 hours.
constexpr SchemePreset kQuarterHours = {kDigitOrientationConstant, 0, kSubdivisionX12, 7.5f, 0.25f, -90};
// 24 divisions of 15 degrees, at 0.5 each, again reach 12.
constexpr SchemePreset kHalfHours = {kDigitOrientationConstant, 0, kSubdivisionX2, 15, 0.5f, -90};

bool IsWatch(RingScheme scheme) { return scheme >= kRingSchemeWatch; }

int32_t WithFlag(int32_t flags, int32_t flag, bool on) { return on ? flags | flag : flags & ~flag; }

}  // namespace

const SchemePreset* ApplySchemePreset(RingScaleSettings& settings) {
  if (!IsWatch(settings.scheme)) return nullptr;
  const SchemePreset& preset = settings.scheme == kRingSchemeWatch1 ? kHalfHours : kQuarterHours;
  settings.digitOrientation = preset.digitOrientation;
  settings.startValue = preset.startValue;
  settings.subdivision = preset.subdivision;
  settings.degreesPerDivision = preset.degreesPerDivision;
  settings.divisionValue = preset.divisionValue;
  return &preset;
}

PF_Err UpdateSchemeControls(PF_InData* in_data, PF_ParamDef* params[], int changedIndex, int schemeIndex,
                            std::span<const int> controls) {
  if (changedIndex != schemeIndex) return PF_Err_NONE;
  const AcquiredSuite<PF_ParamUtilsSuite1> suite(in_data, kPFParamUtilsSuite, kParamUtilsSuiteVersion);
  if (!suite) return PF_Err_NONE;

  const bool overridden = IsWatch(PopupValue<RingScheme>(params[schemeIndex]));
  for (const int index : controls) {
    // Works on a copy, so the flags in params stay as they were passed in.
    PF_ParamDef def = *params[index];
    def.ui_flags = WithFlag(def.ui_flags, PF_PUI_DISABLED, overridden);
    def.flags = WithFlag(def.flags, PF_ParamFlag_COLLAPSE_TWIRLY, overridden);
    suite->PF_UpdateParamUI(in_data->effect_ref, index, &def);
  }
  return PF_Err_NONE;
}

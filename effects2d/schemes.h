// The watch faces of the two ring effects.
#pragma once

#include <span>

#include "platform/host_api.h"
#include "scale/ring_scale.h"

// What a watch scheme puts in place of the user's settings, for one render.
struct SchemePreset {
  DigitOrientation digitOrientation;
  float startValue;
  Subdivision subdivision;
  float degreesPerDivision;
  float divisionValue;
  float angleOffsetShift;  // Brings 12 to the top. Only the 3D ring applies it.
};

// Applies the preset of `settings.scheme`, but for its angle, and returns it. Null for the custom scheme.
const SchemePreset* ApplySchemePreset(RingScaleSettings& settings);

// When the scheme is what changed: greys out the `controls` that a watch scheme overrides, or frees them.
PF_Err UpdateSchemeControls(PF_InData* in_data, PF_ParamDef* params[], int changedIndex, int schemeIndex,
                            std::span<const int> controls);

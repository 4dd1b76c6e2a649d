#pragma once

#include "frame/worlds.h"
#include "scale/state.h"

// Clears the output, since a 2D effect replaces its layer, and readies the scale renderer to draw into it.
inline ScaleTarget PrepareCanvas(const PF_InData* in_data, const PF_EffectWorld& output) {
  ClearWorld(output);
  SetScaleFormat(IsHighQuality(in_data), IsDeep(output));
  return {output.data, output.width, output.height, StrideInChannels(output)};
}

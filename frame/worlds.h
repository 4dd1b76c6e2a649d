// What every render reads off the host's records.
#pragma once

#include <cstring>

#include "platform/color.h"
#include "platform/host_api.h"

inline bool IsDeep(const PF_EffectWorld& world) { return world.world_flags & PF_WorldFlag_DEEP; }

inline int StrideInChannels(const PF_EffectWorld& world) {
  return world.rowbytes / ChannelBytes(IsDeep(world));
}

// To transparent black.
inline void ClearWorld(const PF_EffectWorld& world) {
  if (world.data) std::memset(world.data, 0, size_t(world.rowbytes) * size_t(world.height));
}

inline bool IsHighQuality(const PF_InData* in_data) { return in_data->quality == PF_Quality_HI; }

// Output pixels to one pixel of the layer at full resolution.
inline float ResolutionFactor(const PF_InData* in_data, const PF_EffectWorld& output) {
  return in_data->width == 0 || output.width == 0 ? 1 : float(output.width) / float(in_data->width);
}

// One percent of the output's width, in pixels: the unit of most lengths.
inline float PercentOfWidth(const PF_EffectWorld& output) { return float(output.width) / 100; }

inline int32_t FrameIndex(const PF_InData* in_data) {
  const int64_t step = in_data->local_time_step;
  return step == 0 ? 0 : int32_t(in_data->current_time / step);
}

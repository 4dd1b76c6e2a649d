// The custom control at the top of the Effect Controls window: a picture with a Help and an About button.
#pragma once

#include "platform/host_api.h"

constexpr int kBannerParam = 1;
constexpr int kBannerUIWidth = 485;
constexpr int kBannerUIHeight = 85;
constexpr int kBannerUIEvents = PF_CustomEFlag_COMP | PF_CustomEFlag_LAYER | PF_CustomEFlag_EFFECT;

PF_Err HandleEvent(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[], PF_LayerDef* output,
                   PF_EventExtra* extra);

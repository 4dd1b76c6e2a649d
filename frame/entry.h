// The plug-in's one export, and what an effect gives it.
#pragma once

#include "platform/host_api.h"

using CommandHandler = PF_Err(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
                              PF_LayerDef* output);
using ChangeHandler = PF_Err(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
                             PF_LayerDef* output, int changedIndex);

struct EffectHandlers {
  CommandHandler* paramsSetup;
  CommandHandler* render;
  ChangeHandler* userChangedParam = nullptr;
  CommandHandler* updateParamsUI = nullptr;
};

// Defined by the one effect that is linked into the plug-in.
extern const EffectHandlers kEffectHandlers;

// Exported as "main".
extern "C" PF_Err PluginMain(PF_Cmd cmd, PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
                             PF_LayerDef* output, void* extra) noexcept;

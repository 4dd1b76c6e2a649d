#pragma once

#include <filesystem>
#include <memory>

#include "host/pipl.h"
#include "platform/host_api.h"

using EntryPoint = PF_Err(PF_Cmd cmd, PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
                          PF_LayerDef* output, void* extra);

// A plug-in that stays loaded as long as a copy of this lives.
struct PluginFile {
  std::shared_ptr<void> module;
  Pipl pipl;
  EntryPoint* main = nullptr;
};

// Throws when the file is no effect plug-in.
PluginFile LoadPluginFile(const std::filesystem::path& path);

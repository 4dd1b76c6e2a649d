// Parameters as the command line names, prints and sets them.
#pragma once

#include <functional>
#include <string_view>

#include "host/effect.h"

// An aligned line for each parameter.
std::string ListParams(const Effect& effect);

// `name` is an index, a label, or a label behind one or more of its groups: "Ruler/Scale".
int FindParam(const Effect& effect, std::string_view name);

// As SetParam takes it. A layer is always "none".
std::string FormatValue(const PF_ParamDef& param);

using LayerReader = std::function<World(const std::string& path)>;

// Applies NAME=VALUE and tells the plug-in.
void SetParam(Effect& effect, std::string_view assignment, const LayerReader& readLayer = {});

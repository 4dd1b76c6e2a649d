// A stand-in for After Effects, as strict as a validator: whatever a plug-in gets wrong is thrown.
#pragma once

#include <map>
#include <string>

#include "host/plugin_file.h"
#include "host/world.h"

constexpr Size kDefaultSize = {720, 576};

struct RenderOptions {
  bool deep = false;
  bool draft = false;
  int downsample = 1;
  int frame = 0;
};

struct Rendered {
  PF_Err error;
  World output;
  double milliseconds;  // Of the render command alone.
};

// One plug-in, applied to one layer.
struct Effect {
  // Runs the set-up commands.
  explicit Effect(PluginFile file, Size size = kDefaultSize);
  Effect(const Effect&) = delete;
  Effect& operator=(const Effect&) = delete;
  // Sets the plug-in down, unless SetDown has.
  ~Effect();

  PluginFile file;
  Size size;                        // Of the layer at full resolution.
  std::vector<PF_ParamDef> params;  // From the input layer on. Points are in pixels at full resolution.
  std::map<int, World> layers;      // By parameter, at full resolution. The input is clear until it is set.
  PF_CustomUIInfo customUI = {};
  void* mainWindow = nullptr;

  // As the plug-in sees them. Tests put failing callbacks here.
  PF_InData inData = {};
  PF_OutData outData = {};

  // Kept by the callbacks.
  std::map<int, World> renderLayers;
  int layersOut = 0;
  int suitesOut = 0;
  std::string complaint;
  bool isSetUp = false;
};

// Sends one command and checks that the plug-in has given back what it took.
PF_Err Send(Effect& effect, PF_Cmd cmd, void* extra = nullptr);

// Tells the plug-in that the user has changed a parameter.
void NotifyChange(Effect& effect, int index);

// The plug-in's own error is returned, not thrown.
Rendered Render(Effect& effect, const RenderOptions& options = {});

// Throws for any error but none.
void Require(const Effect& effect, PF_Err error, const std::string& command);

void SetDown(Effect& effect);

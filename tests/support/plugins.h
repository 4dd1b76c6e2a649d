// The built plug-ins, in the stand-in host.
#pragma once

#include <gtest/gtest.h>

#include "host/param_text.h"

inline const std::vector<std::string> kAll3D = {"TVXDovex3D", "TVXDovex3DRing", "TVXDovex3DAlidade",
                                                "TVXDovex3DTriangle"};
inline const std::vector<std::string> kAllPlugins = {"TVXDovex", "TVXDovexRing", kAll3D[0],
                                                     kAll3D[1],  kAll3D[2],      kAll3D[3]};

using Settings = std::vector<std::string>;  // NAME=VALUE

inline Settings operator+(Settings settings, const Settings& more) {
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

inline std::string Setting(const std::string& name, int value) { return name + "=" + std::to_string(value); }

PluginFile LoadPlugin(const std::string& name);

// A layer parameter that is set to any file gets the 8-bit sample layer.
std::unique_ptr<Effect> Apply(const std::string& name, Size size = kDefaultSize,
                              const Settings& settings = {});

// Fails the test when the plug-in reports an error.
World Picture(Effect& effect, const RenderOptions& options = {});
World Picture(const std::string& name, Size size, const Settings& settings,
              const RenderOptions& options = {});

// Every pixel different, and some transparent. The same picture is in kSampleLayerFile.
World SampleLayer(bool deep = false);
inline const std::string kSampleLayerFile = "tests/support/layer.png";

// Without the padding of the rows.
std::vector<Pixel> PixelsOf(const World& world);

// The smallest box around the pixels that are chosen; right and bottom included.
struct Extent {
  int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
  int count = 0;
};
Extent ExtentOf(
    const World& world,
    const std::function<bool(const Pixel&)>& chosen = [](const Pixel& p) { return p[0] != 0; });

// Of the default red numerals, where they are at least half opaque.
Extent NumeralsOf(const World& world);

// The lines of `params` without their indices and alignment.
std::string ParamTable(const std::string& name);

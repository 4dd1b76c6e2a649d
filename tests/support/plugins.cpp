#include "tests/support/plugins.h"

#include <sstream>

PluginFile LoadPlugin(const std::string& name) { return LoadPluginFile(DIST_FOLDER "/" + name + ".AEX"); }

std::unique_ptr<Effect> Apply(const std::string& name, Size size, const Settings& settings) {
  auto effect = std::make_unique<Effect>(LoadPlugin(name), size);
  for (const std::string& setting : settings) SetParam(*effect, setting, [](auto&) { return SampleLayer(); });
  return effect;
}

World Picture(Effect& effect, const RenderOptions& options) {
  Rendered rendered = Render(effect, options);
  EXPECT_EQ(rendered.error, PF_Err_NONE);
  return std::move(rendered.output);
}

World Picture(const std::string& name, Size size, const Settings& settings, const RenderOptions& options) {
  return Picture(*Apply(name, size, settings), options);
}

World SampleLayer(bool deep) {
  World layer = MakeGarbageWorld({37, 23}, deep);
  const auto channel = [&](int byte) { return uint16_t((byte * FullValue(layer) + 127) / 255); };
  for (int y = 0; y < layer.size.height; ++y) {
    for (int x = 0; x < layer.size.width; ++x) {
      SetPixel(layer, x, y,
               {channel(x < 32 ? 255 : 51 * (36 - x)), channel(7 * x), channel(11 * y), channel(200)});
    }
  }
  return layer;
}

std::vector<Pixel> PixelsOf(const World& world) {
  std::vector<Pixel> pixels;
  for (int y = 0; y < world.size.height; ++y) {
    for (int x = 0; x < world.size.width; ++x) pixels.push_back(PixelAt(world, x, y));
  }
  return pixels;
}

Extent ExtentOf(const World& world, const std::function<bool(const Pixel&)>& chosen) {
  Extent e;
  for (int y = 0; y < world.size.height; ++y) {
    for (int x = 0; x < world.size.width; ++x) {
      if (!chosen(PixelAt(world, x, y))) continue;
      e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x), std::max(e.bottom, y), e.count + 1};
    }
  }
  return e;
}

Extent NumeralsOf(const World& world) {
  const int half = FullValue(world) / 2;
  return ExtentOf(world, [&](const Pixel& p) { return p[0] > half && p[1] > half && p[2] < half / 2; });
}

std::string ParamTable(const std::string& name) {
  std::istringstream lines(ListParams(*Apply(name)));
  std::string table;
  for (std::string line, word; std::getline(lines, line); table.back() = '\n') {
    std::istringstream words(line);
    for (words >> word; words >> word;) table += word + ' ';
  }
  return table;
}

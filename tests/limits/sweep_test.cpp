// Random and extreme settings through all six plug-ins. MARKAL_SWEEP_RENDERS (for each plug-in) and
// MARKAL_SWEEP_SEED make it longer or different.

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "tests/support/ledger.h"
#include "tests/support/plugins.h"

namespace {

using std::string;
using std::to_string;

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  // Text that isn't a number counts as 0.
  return text ? std::atoi(text) : fallback;
}

// All that a render depends on besides the plug-in, so that it can be repeated, or printed as a
// command.
struct Case {
  Size size;
  RenderOptions options;
  bool hasInput;
  Settings settings;
};

// The standard's distributions differ between libraries; this one gives every build the same cases.
struct Dice {
  std::mt19937 engine;

  int32_t Between(int64_t low, int64_t high) {
    // Both ends are included. The sum is done in 64 bits because the widest range used, -32767 to
    // 32767 in fixed point, has 4294836225 values: too many for int32_t, but still within the 32
    // bits of one draw.
    return int32_t(low + int64_t(engine() % uint64_t(high - low + 1)));
  }
  bool OneIn(int count) { return Between(1, count) == 1; }

  int32_t Value(int32_t low, int32_t high, int32_t usualLow, int32_t usualHigh) {
    // A quarter of the values lie at each limit, a quarter in the usual range, an eighth anywhere
    // and an eighth within 2 of zero, or at the limit nearest to it.
    switch (Between(0, 7)) {
      case 0:
      case 1: return low;
      case 2:
      case 3: return high;
      case 4: return Between(low, high);
      case 5: return std::clamp(Between(-2, 2), low, high);
      default: return Between(usualLow, usualHigh);
    }
  }
};

// Works on a copy of the parameter, so the defaults stay as they are. The new value goes back as
// text, since RenderCase sets it the way a command line would.
string RollValue(PF_ParamDef param, Size size, Dice& dice) {
  constexpr int32_t kOne = 65536;
  const auto anyFixed = [&](int usual) { return dice.Value(-32767 * kOne, 32767 * kOne, 0, usual * kOne); };
  PF_ParamDefUnion& u = param.u;
  switch (param.param_type) {
    case PF_Param_LAYER: return kSampleLayerFile;
    case PF_Param_FIX_SLIDER:
      u.fd.value = dice.Value(u.fd.valid_min, u.fd.valid_max, u.fd.slider_min, u.fd.slider_max);
      break;
    case PF_Param_ANGLE: u.ad.value = dice.OneIn(3) ? 90 * kOne * dice.Between(-4, 4) : anyFixed(360); break;
    case PF_Param_CHECKBOX: u.bd.value = !u.bd.value; break;
    case PF_Param_POPUP: u.pd.value = dice.Between(1, u.pd.num_choices); break;
    // Braces are evaluated from left to right, so the two draws come in the same order with every
    // compiler.
    case PF_Param_COLOR: u.cd.value = {0, uint8_t(dice.engine()), uint8_t(dice.engine()), 255}; break;
    case PF_Param_POINT:
      u.td.x_value = anyFixed(size.width);
      u.td.y_value = anyFixed(size.height);
      break;
  }
  return FormatValue(param);
}

Case RollCase(const Effect& defaults, Dice& dice) {
  // One side in five is only 1 to 3 pixels long.
  const auto side = [&] { return dice.OneIn(5) ? dice.Between(1, 3) : dice.Between(4, 70); };
  Case c = {{side(), side()},
            {dice.OneIn(2), dice.OneIn(3), dice.OneIn(4) ? dice.Between(2, 4) : 1,
             dice.Between(-1000, 100'000'000)},
            dice.OneIn(2),
            {}};
  // Some cases change nearly everything, others so little that the scale stays in the frame.
  const int oneIn = dice.Between(1, 8);
  for (size_t i = 1; i < defaults.params.size(); ++i) {
    const string value = dice.OneIn(oneIn) ? RollValue(defaults.params[i], c.size, dice) : "";
    if (!value.empty()) c.settings.push_back(to_string(i) + "=" + value);
  }
  return c;
}

// The shell command that repeats a case. The quotes keep together settings that contain spaces or
// a #.
string CommandFor(const string& plugin, const Case& c) {
  string line = "./markal render " + plugin + " -o sweep.png --size " + to_string(c.size.width) + "x" +
                to_string(c.size.height) + " --downsample " + to_string(c.options.downsample) + " --frame " +
                to_string(c.options.frame);
  if (c.options.deep) line += " --depth 16";
  if (c.options.draft) line += " --draft";
  if (c.hasInput) line += " --input " + kSampleLayerFile;
  for (const string& setting : c.settings) line += " --set '" + setting + "'";
  return line;
}

// A crash or a hang leaves no test to report it, so these do.
string gCommand;
std::atomic<int> gRendersBegun;

void Die(int) {
  std::fprintf(stderr, "\nThe sweep crashed or hung in:\n%s\n", gCommand.c_str());
  std::fflush(stderr);
  // Ends at once, without destructors or exit handlers, which might crash or wait for the render
  // that hangs.
  std::_Exit(1);
}

void WatchForHangs(const std::stop_token& stop) {
  constexpr int kPatience = 1200;  // Two minutes.
  for (int seen = 0, waited = 0; !stop.stop_requested(); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Every render that begins starts the count anew, so the limit holds for one render and not
    // for the whole sweep.
    if (gRendersBegun != seen) seen = gRendersBegun, waited = 0;
    if (waited == kPatience) Die(0);
  }
}

// Empty when the plug-in ran out of memory.
std::vector<Pixel> RenderCase(const string& plugin, const PluginFile& file, const Case& c) {
  // Set before the render begins, so that Die can name it.
  gCommand = CommandFor(plugin, c);
  ++gRendersBegun;
  SCOPED_TRACE(gCommand);
  // A new effect for each case, but from the same loaded file: whatever the plug-in keeps between
  // renders would show when a case is repeated.
  Effect effect(file, c.size);
  if (c.hasInput) effect.layers[0] = SampleLayer(c.options.deep);
  for (const string& setting : c.settings)
    SetParam(effect, setting, [&](auto&) { return SampleLayer(c.options.deep); });

  Rendered rendered = {};
  EXPECT_NO_THROW(rendered = Render(effect, c.options));
  EXPECT_EQ(gLedger.pagesOut, 0);
  EXPECT_EQ(gLedger.objectsOut, 0);
  if (rendered.error == PF_Err_OUT_OF_MEMORY) return {};
  EXPECT_EQ(rendered.error, PF_Err_NONE);
  const std::vector<Pixel> pixels = PixelsOf(rendered.output);
  // 32768 is full value at 16 bits; 8-bit pixels pass by themselves.
  EXPECT_TRUE(
      std::ranges::all_of(pixels, [](const Pixel& pixel) { return std::ranges::max(pixel) <= 32768; }));
  return pixels;
}

using Sweep = testing::TestWithParam<string>;

TEST_P(Sweep, NothingBreaksAndNothingIsRemembered) {
  constexpr size_t kRepeated = 25;
  const string& plugin = GetParam();
  for (const int signal : {SIGABRT, SIGFPE, SIGILL, SIGSEGV}) std::signal(signal, Die);
  // Its destructor asks the thread to stop and waits for it, which takes about one nap of 100
  // milliseconds.
  const std::jthread watchdog(WatchForHangs);
  const auto defaults = Apply(plugin);
  OpenLedger(defaults->file.module.get());
  Dice dice = {std::mt19937(FromEnvironment("MARKAL_SWEEP_SEED", 1))};

  std::vector<std::pair<Case, std::vector<Pixel>>> earlier;
  for (int left = FromEnvironment("MARKAL_SWEEP_RENDERS", 200); left > 0 && !HasFailure(); --left) {
    const Case c = RollCase(*defaults, dice);
    const std::vector<Pixel> pixels = RenderCase(plugin, defaults->file, c);
    // Keeps the first 25 cases, newest in front. They are repeated from the 25th back to the
    // first, so each follows other renders than it did before.
    if (earlier.size() < kRepeated) earlier.emplace(earlier.begin(), c, pixels);
  }
  for (const auto& [c, pixels] : earlier) {
    // A case that ran out of memory gave no pixels, and has to do so again.
    EXPECT_TRUE(RenderCase(plugin, defaults->file, c) == pixels) << "differs the second time: " << gCommand;
  }
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(kAllPlugins),
                         [](const auto& info) { return info.param; });

}  // namespace

// markal-host.exe: runs a plug-in from the command line.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "host/error.h"
#include "host/panel.h"
#include "host/param_text.h"
#include "host/png.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 30000;

constexpr char kExamples[] =
    R"(NAME is a label, Group/Label or an index. VALUE is a number, a popup item or its number, 0 or 1,
#RRGGBB, X,Y in pixels of the full-size layer, or a PNG file (or none) for a layer.

Examples:
  ./markal params TVXDovexRing
  ./markal render TVXDovexRing -o watch.png --set Scheme=Watch --set Radius=40 --set "Angle Offset=-90"
  ./markal render TVXDovex3D -o ruler.png --size 1920x1080 --set "Rotation X=35" --set Ruler/Scale=12
  ./markal render TVXDovex3DRing -o glass.png --input photo.png --set Glass=1 --depth 16
  ./markal panel TVXDovex)";

// The options are bound to these fields by reference, so the request must outlive the parse.
// `depth` takes effect only when RunRender turns it into options.deep.
struct Request {
  std::string plugin, output, input, size;
  std::vector<std::string> assignments;
  RenderOptions options;
  int depth = 8;
  int repeat = 0;
};

// Wine starts a program in the Windows folder when Windows has no name for the current one.
bool IsCurrentFolderLost() {
  wchar_t windows[MAX_PATH] = L"";
  GetWindowsDirectoryW(windows, std::size(windows));
  return fs::current_path() == windows;
}

// Arguments are UTF-8, which a path doesn't assume of plain strings.
fs::path PathOf(const std::string& text) {
  const fs::path path = std::u8string(text.begin(), text.end());
  // A path with a root directory doesn't depend on the current folder, so it is accepted even when
  // that is lost.
  if (!path.has_root_directory() && IsCurrentFolderLost())
    throw HostError("can't use " + text +
                    ": Windows has no name for the current folder; run from another one");
  return path;
}

// A deliverable's name stands for the file beside this program.
fs::path LocatePlugin(const std::string& plugin) {
  // Room for the longest path Windows allows, 32,767 characters, and the terminator.
  wchar_t program[32768] = L"";
  GetModuleFileNameW(nullptr, program, std::size(program));
  std::string known;
  // The stem has to equal the name exactly, case included. `known` collects the names for the
  // message, each with a trailing comma, so that "or the path" can follow the last one.
  for (const fs::path& file : fs::directory_iterator(fs::path(program).parent_path())) {
    if (file.extension() != ".AEX") continue;
    if (file.stem() == plugin) return file;
    known += file.stem().string() + ", ";
  }
  std::error_code ignored;
  // With the error code, a path that can't be examined counts as no file instead of throwing a
  // filesystem error. PathOf may still throw its own HostError.
  if (fs::is_regular_file(PathOf(plugin), ignored)) return PathOf(plugin);
  throw HostError("there is no plug-in \"" + plugin + "\"; use " + known + "or the path of a plug-in file");
}

Size ParseSize(const std::string& text) {
  Size size = {};
  int used = 0;
  // %n is reached only if everything before it matches, so `used` stays 0 otherwise. Comparing it
  // with the length refuses trailing text: "640x480px" uses 7 of 9 characters. Nine digits at most
  // keep each number within an int.
  std::sscanf(text.c_str(), "%9dx%9d%n", &size.width, &size.height, &used);
  const auto [shortest, longest] = std::minmax(size.width, size.height);
  // An empty text passes the first test, 0 against 0, and is refused because its sides are still
  // 0.
  if (used != std::ssize(text) || shortest < 1 || longest > kLargestSide) {
    throw HostError("the size can't be \"" + text + "\": it takes WxH, each in 1.." +
                    std::to_string(kLargestSide));
  }
  return size;
}

void RunRender(const Request& request, bool hasSize, bool hasInput) {
  const fs::path output = PathOf(request.output);
  RenderOptions options = request.options;
  // This has to come before the first call of readLayer, which reads every PNG at this depth.
  options.deep = request.depth == 16;
  const auto readLayer = [&](const std::string& path) { return ReadPng(PathOf(path), options.deep); };
  World input = hasInput ? readLayer(request.input) : World();
  if (std::max(input.size.width, input.size.height) > kLargestSide)
    throw HostError("can't use " + request.input + ": each side must be in 1.." +
                    std::to_string(kLargestSide));
  const Size size = hasSize ? ParseSize(request.size) : hasInput ? input.size : kDefaultSize;

  // Set-up declares the parameters, so the effect must exist before SetParam can look any up. The
  // input is moved into it only after its size has been used.
  Effect effect(LoadPluginFile(LocatePlugin(request.plugin)), size);
  if (hasInput) effect.layers[0] = std::move(input);
  for (const std::string& assignment : request.assignments) SetParam(effect, assignment, readLayer);

  Rendered rendered = {};
  std::vector<double> times;
  // `repeat` is 0 unless the option is given, and the loop then still renders once.
  do {
    // Lets go of the previous frame before Render allocates the next, so two outputs needn't fit
    // in memory together.
    rendered.output = {};
    rendered = Render(effect, options);
    Require(effect, rendered.error, "the render");
    times.push_back(rendered.milliseconds);
  } while (std::ssize(times) < request.repeat);
  // Called here because the destructor would swallow a failure. It comes before WritePng, so a
  // plug-in that fails to set down gets no picture written.
  SetDown(effect);

  WritePng(output, rendered.output);
  std::ranges::sort(times);
  // An odd count names the middle time twice: of 5, index 2 and 2. An even count averages the two
  // in the middle: of 4, index 1 and 2.
  if (request.repeat > 0)
    std::printf("median %.3f ms\n", (times[(times.size() - 1) / 2] + times[times.size() / 2]) / 2);
}

void AddRenderOptions(CLI::App& render, Request& request) {
  // Render multiplies the frame by kTimeStep; 100,000,000 * 4 still fits in 32 bits.
  constexpr int kMostFrames = 100'000'000;
  render.add_option("-o,--output", request.output, "The PNG file to write")->type_name("OUT.png")->required();
  // An option bound to a vector would otherwise go on taking the arguments after its value, the
  // plug-in's name among them.
  render.add_option("--set", request.assignments, "Sets a parameter; may be repeated")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  render.add_option("--size", request.size, "The layer's full size (default: the input's, else 720x576)")
      ->type_name("WxH");
  render.add_option("--depth", request.depth, "Bits per channel")->check(CLI::IsMember({8, 16}));
  render.add_flag("--draft", request.options.draft, "Draft quality");
  render.add_option("--downsample", request.options.downsample, "Renders at 1/N of the resolution")
      ->check(CLI::Range(1, 100));
  render.add_option("--frame", request.options.frame, "The time")
      ->check(CLI::Range(-kMostFrames, kMostFrames));
  render.add_option("--input", request.input, "The layer (default: transparent black)")->type_name("IN.png");
  render.add_option("--repeat", request.repeat, "Renders N times and prints the median time")
      ->check(CLI::Range(1, 1'000'000));
}

// CLI11 takes the arguments last first.
int Run(std::vector<std::string> reversedArguments) {
  Request request;
  CLI::App app("Runs the Markal plug-ins in a stand-in for After Effects.", "./markal");
  // Zero commands pass the parse, so that the last branch below can answer with the host's own
  // message.
  app.footer(kExamples)->require_subcommand(0, 1);
  app.allow_windows_style_options(false);  // A leading slash begins a path.
  // The commands can share request.plugin because at most one of them is accepted.
  const auto addCommand = [&](const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("PLUGIN", request.plugin, "A deliverable's name, or a plug-in file")->required();
    return command;
  };
  const CLI::App* params =
      addCommand("params", "Lists the parameters: index, name, type, default, and ranges or items");
  CLI::App* render = addCommand("render", "Renders one frame into a PNG file");
  const CLI::App* panel = addCommand("panel", "Shows the banner, with its Help and About buttons");
  AddRenderOptions(*render, request);
  try {
    // A request for help also leaves the parse as an exception. Success derives from ParseError,
    // so its handler must come first, or --help would be reported as a mistake.
    app.parse(reversedArguments);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    throw HostError(std::string(error.what()) + "; --help tells what is allowed");
  }

  if (*render) {
    RunRender(request, render->count("--size"), render->count("--input"));
  } else if (*params || *panel) {
    Effect effect(LoadPluginFile(LocatePlugin(request.plugin)));
    if (*params) std::cout << ListParams(effect);
    if (*panel) RunPanel(effect);
    SetDown(effect);
  } else {
    throw HostError("a command is needed: params, render or panel");
  }
  return 0;
}

// Left to itself, Wine ends an interrupted program with success.
BOOL WINAPI Interrupt(DWORD) {
  constexpr UINT kInterrupted = 130;  // As a shell reports it.
  // TerminateProcess runs no destructors, so this has to happen before it. Windows calls the
  // handler on a thread of its own, while the main one may still be at work.
  StopWriting();
  return TerminateProcess(GetCurrentProcess(), kInterrupted);
}

}  // namespace

int wmain(int argc, wchar_t** argv) try {
  SetConsoleCtrlHandler(Interrupt, TRUE);
  // Lines end the way the calling shell expects.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::vector<std::string> arguments;
  // Going backwards gives Run the order it needs and leaves out argv[0], the program: "render X -o
  // a.png" becomes a.png, -o, X, render.
  for (int i = argc - 1; i > 0; --i) arguments.push_back(fs::path(argv[i]).string());  // UTF-8
  return Run(std::move(arguments));
} catch (const std::bad_alloc&) {
  std::cerr << "markal: out of memory; try a smaller size\n";
  return 1;
} catch (const std::exception& error) {
  std::string line = error.what();
  // Messages from libraries may span several lines; an error is printed as one.
  std::ranges::replace(line, '\n', ' ');
  std::cerr << "markal: " << line << '\n';
  return 1;
}

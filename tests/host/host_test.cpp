/*
 * Checks the test host itself: that it names the faults of a plug-in, refuses a damaged resource,
 * and turns text into parameter values and back. ErrorOf turns a thrown HostError into its
 * message, so that the tests can compare plain strings. VerdictOn builds on it and takes an effect
 * from loading to set-down with one fault put in. Two of the ParamText tests list all parameters,
 * set some through text, and list them again to see that nothing has changed.
 */
#include "host/error.h"
#include "tests/support/plugins.h"

namespace {

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const HostError& error) {
    // Copied into a string, since the text belongs to the exception. Exceptions of other types
    // pass through and fail the test.
    return error.what();
  }
  return "no error";
}

// A sound plug-in, with a fault added after one of its commands.
using Fault = std::function<PF_Err(PF_InData&, PF_OutData&, PF_LayerDef*)>;

std::string VerdictOn(PF_Cmd faultyCommand, const Fault& fault) {
  // The entry point is a plain function pointer and its replacement can't capture, so it finds the
  // real one and the fault here. Every call of VerdictOn overwrites both.
  static EntryPoint* sound;
  static std::pair<PF_Cmd, Fault> added;
  PluginFile file = LoadPlugin("TVXDovex");
  sound = file.main;
  added = {faultyCommand, fault};
  file.main = [](PF_Cmd cmd, PF_InData* in, PF_OutData* out, PF_ParamDef* params[], PF_LayerDef* output,
                 void* extra) {
    // The real command runs first and its result is dropped. The fault then spoils what it left,
    // and supplies the error code.
    sound(cmd, in, out, params, output, extra);
    return cmd == added.first ? added.second(*in, *out, output) : 0;
  };
  return ErrorOf([&] {
    Effect effect(file, {8, 8});
    Require(effect, Render(effect).error, "the render");
    // Set down inside the action, so that ErrorOf also sees an error of the last command.
    SetDown(effect);
  });
}

TEST(Host, RejectsWhatAPlugInGetsWrong) {
  static PF_ParamDef param;
  static const void* suite;
  // The first case adds no fault and shows that the wrapper alone isn't rejected. In the 8 by 8
  // frame, data[-1] is the pixel before the first, and data[8 * rowbytes / 4] the one that starts
  // a ninth row, at 4 bytes a pixel.
  const std::tuple<PF_Cmd, Fault, std::string> cases[] = {
      {PF_Cmd_RENDER, [](auto&, auto&, auto*) { return 0; }, "no error"},
      {PF_Cmd_GLOBAL_SETUP, [](auto&, auto& out, auto*) { return ++out.my_version, 0; }, "another version"},
      {PF_Cmd_GLOBAL_SETUP, [](auto&, auto& out, auto*) { return out.out_flags = 0; }, "other flags"},
      {PF_Cmd_PARAMS_SETUP, [](auto&, auto& out, auto*) { return --out.num_params, 0; }, "num_params 20"},
      {PF_Cmd_PARAMS_SETUP,
       [](auto& in, auto& out, auto*) {
         // The count grows with the added parameter, so that the group end without a start is the
         // only thing wrong.
         ++out.num_params;
         param.param_type = PF_Param_GROUP_END;
         return in.inter.add_param(in.effect_ref, -1, &param);
       },
       "unbalanced groups"},
      {PF_Cmd_RENDER,
       [](auto& in, auto&, auto*) { return in.inter.checkout_param(in.effect_ref, 0, 0, 1, 1, &param); },
       "keeps a layer"},
      {PF_Cmd_RENDER, [](auto& in, auto&, auto*) { return in.inter.checkin_param(in.effect_ref, &param); },
       "hasn't checked out"},
      {PF_Cmd_RENDER,
       [](auto& in, auto&, auto*) { return in.pica_basicP->AcquireSuite(kPFParamUtilsSuite, 1, &suite); },
       "keeps a suite"},
      {PF_Cmd_RENDER, [](auto&, auto&, auto* output) { return output->data[-1].blue = 0; }, "writes outside"},
      {PF_Cmd_RENDER,
       [](auto&, auto&, auto* output) { return output->data[8 * output->rowbytes / 4].alpha = 0; },
       "writes outside"},
      {PF_Cmd_RENDER, [](auto&, auto&, auto*) { return int{PF_Err_OUT_OF_MEMORY}; }, "out of memory"},
      {PF_Cmd_GLOBAL_SETDOWN, [](auto&, auto&, auto*) { return 42; }, "error 42"},
  };
  for (const auto& [command, fault, verdict] : cases) {
    const std::string error = VerdictOn(command, fault);
    EXPECT_NE(error.find(verdict), std::string::npos) << error << "; expected: " << verdict;
  }
}

TEST(Host, RejectsADamagedPipl) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; a plain literal would end at the first. In the pieces added
  // below, \4 counts the four characters after it, while the FF bytes claim a length that isn't
  // there.
  const std::string head = "\1\0\0\0\0\0\1\0\0\0MIB8dnik\0\0\0\0"s;
  EXPECT_EQ(ErrorOf([&] { ParsePipl(head + "\xFF\xFF\xFF\xFFTKFe"); }), "its PiPL is cut short");
  EXPECT_EQ(ErrorOf([&] { ParsePipl(head + "\4\0\0\0MFB8"s); }), "its PiPL is not that of an effect");
  EXPECT_EQ(ErrorOf([&] { ParsePipl(head + "\4\0\0\0TKFe"s); }), "its PiPL has no \"wx86\"");
}

TEST(ParamText, FindsByLabelGroupAndIndex) {
  const auto effect = Apply("TVXDovex3D");
  // "Scale" alone gives 9, and a group before it picks the other one. Inner groups may be left out
  // of the path, as the two ways to 30 show.
  const std::pair<const char*, int> names[] = {
      {"Scale", 9},          {"Ruler/Scale", 19},       {"19", 19},
      {"Offset Height", 21}, {"Ruler/Digits Size", 30}, {"Ruler/Digits/Digits Size", 30}};
  for (const auto& [name, index] : names) EXPECT_EQ(FindParam(*effect, name), index) << name;
  for (const char* name : {"Light/Scale", "scale", "", "0", "58"})
    EXPECT_THROW(FindParam(*effect, name), HostError) << name;
}

TEST(ParamText, TakesEveryKindOfValueAndAllThatItPrints) {
  const auto effect = Apply("TVXDovex3DAlidade");
  // Fixed-point values go in steps of 1/65536. 0.00002 is 1.31 steps and is kept as one, or
  // 0.0000153, yet has to print as it was typed. 0.100001 and 0.1 fall on the same step, so the
  // shorter one is printed.
  const char* const cases[][3] = {{"Base Width", "0.00002", "0.00002"}, {"Bevel", "0.001", "0.001"},
                                  {"Scale", "-1e3", "-1000"},           {"Scale", "0.100001", "0.1"},
                                  {"Rotation X", "+720.5", "720.5"},    {"Position", "-3, 4.25", "-3,4.25"},
                                  {"Underline", "3", "Type#2"},         {"Diffuse", "#0a0B0c", "#0A0B0C"}};
  for (const auto& [name, value, printed] : cases) {
    SetParam(*effect, std::string(name) + "=" + value);
    EXPECT_EQ(FormatValue(effect->params[FindParam(*effect, name)]), printed);
  }
  const std::string listed = ListParams(*effect);
  for (size_t i = 1; i < effect->params.size(); ++i) {
    const std::string value = FormatValue(effect->params[i]);
    // What prints as nothing has no value to set back.
    if (!value.empty()) SetParam(*effect, std::to_string(i) + "=" + value);
  }
  EXPECT_EQ(ListParams(*effect), listed);
}

TEST(ParamText, RefusesWithWhatIsAllowed) {
  const auto effect = Apply("TVXDovexRing");
  const std::string listed = ListParams(*effect);
  const char* const cases[][2] = {{"Scale=0.99", "1..30000"}, {"Scale=nan", "1..30000"},
                                  {"Scale=5x", "1..30000"},   {"Scheme=5", "Custom|Watch"},
                                  {"Sharpen=2", "0 or 1"},    {"Line Color=#12345", "#RRGGBB"},
                                  {"Position=1", "X,Y"},      {"Position=1,4e4", "32767"},
                                  {"Digits=1", "no value"},   {"Scale", "NAME=VALUE"}};
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { SetParam(*effect, c[0]); });
    EXPECT_NE(error.find(c[1]), std::string::npos) << error;
  }
  // A refused setting must leave nothing behind, not even the good X of "Position=1,4e4".
  EXPECT_EQ(ListParams(*effect), listed);
}

TEST(Worlds, DownsampleByAlpha) {
  World world = MakeClearWorld({3, 2}, false);
  SetPixel(world, 0, 0, {200, 10, 0, 0});
  SetPixel(world, 1, 1, {0, 255, 255, 255});
  // Alpha comes first. Over four pixels 200 averages to 50; a factor of 9 takes in all six pixels
  // and gives 33. Colours are weighted by alpha, so the clear white pixel leaves the 10 alone.
  EXPECT_EQ(PixelsOf(Downsample(world, 2)), (std::vector<Pixel>{{50, 10, 0, 0}}));
  EXPECT_EQ(PixelsOf(Downsample(world, 9)), (std::vector<Pixel>{{33, 10, 0, 0}}));
}

}  // namespace

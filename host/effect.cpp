/*
 * Takes one plug-in through the life of an effect: the constructor sends the set-up commands,
 * Render sends the three commands of a frame, and SetDown, called directly or by the destructor,
 * ends it. SendWith hands each command copies of the parameters and afterwards turns what was
 * recorded in the effect (complaint, layersOut, suitesOut) into a HostError. The plug-in's own
 * error code is returned instead, and Require throws it where the caller can't go on.
 */
#include "host/effect.h"

#include <chrono>
#include <utility>

#include "host/callbacks.h"
#include "host/error.h"

namespace {

// 25 frames a second. A step above 1 shows up a plug-in that takes the time for the frame.
constexpr int kTimeStep = 4;
// The scale is 100 units a second, so frame 3 is at time 12, which is 0.12 s.
constexpr int kTimeScale = 25 * kTimeStep;

[[noreturn]] void Reject(const Effect& effect, const std::string& fault) {
  throw HostError("the plug-in \"" + effect.file.pipl.name + "\" " + fault);
}

// The plug-in gets copies of the parameters, so that only the callbacks can change them.
PF_Err SendWith(Effect& effect, PF_Cmd cmd, std::vector<PF_ParamDef> params, PF_LayerDef* output,
                void* extra) {
  std::vector<PF_ParamDef*> pointers;
  pointers.reserve(params.size());
  for (PF_ParamDef& param : params) pointers.push_back(&param);
  // The former value is put back below, so a command sent while another one runs leaves the outer
  // one its effect.
  Effect* const outer = std::exchange(gCommandedEffect, &effect);
  const PF_Err error = effect.file.main(cmd, &effect.inData, &effect.outData, pointers.data(), output, extra);
  gCommandedEffect = outer;

  // Each exchange clears its record before the throw, so the next command isn't blamed for the
  // same fault. These checks come before the error code is returned, so a broken rule is thrown
  // even if the command failed too.
  if (!effect.complaint.empty()) Reject(effect, std::exchange(effect.complaint, {}));
  if (std::exchange(effect.layersOut, 0) != 0) Reject(effect, "keeps a layer checked out");
  if (std::exchange(effect.suitesOut, 0) != 0) Reject(effect, "keeps a suite");
  return error;
}

// `params` begins with the input layer, so num_params has to count it: five added parameters make
// 6.
void CheckParams(const Effect& effect) {
  if (effect.outData.num_params != std::ssize(effect.params)) {
    Reject(effect, "reports num_params " + std::to_string(effect.outData.num_params) + " instead of " +
                       std::to_string(effect.params.size()));
  }
  int depth = 0;
  for (const PF_ParamDef& param : effect.params) {
    depth += (param.param_type == PF_Param_GROUP_START) - (param.param_type == PF_Param_GROUP_END);
    // Stopping at -1 keeps a later start from making up for an early end: END, START would
    // otherwise sum to 0 and pass.
    if (depth < 0) break;
  }
  if (depth != 0) Reject(effect, "has unbalanced groups");
}

// They are declared in percent of the layer.
void PlacePoints(Effect& effect) {
  for (PF_ParamDef& param : effect.params) {
    if (param.param_type != PF_Param_POINT) continue;
    // 50 percent of a width of 720 is 50 * 65536 * 720 / 100, or 360 in 16.16 fixed point. The
    // product before the division is 2,359,296,000, too large for 32 bits.
    param.u.td.x_value = PF_Fixed(int64_t{param.u.td.x_dephault} * effect.size.width / 100);
    param.u.td.y_value = PF_Fixed(int64_t{param.u.td.y_dephault} * effect.size.height / 100);
  }
}

void PrepareLayers(Effect& effect, const RenderOptions& options) {
  effect.renderLayers.clear();
  for (const auto& [index, world] : effect.layers)
    effect.renderLayers[index] = Downsample(world, options.downsample);
  // ParamsForRender reads entry 0 unconditionally, so a transparent layer fills in for an input
  // that isn't set.
  if (!effect.layers.contains(0)) {
    effect.renderLayers[0] = MakeClearWorld(Divide(effect.size, options.downsample), options.deep);
  }
}

std::vector<PF_ParamDef> ParamsForRender(const Effect& effect, int downsample) {
  std::vector<PF_ParamDef> params = effect.params;
  params[0].u.ld = RecordOf(effect.renderLayers.at(0));
  // Only this copy is scaled: at a downsample of 2, x 360 becomes 180, while effect.params keeps
  // its full-size pixels.
  for (PF_ParamDef& param : params) {
    if (param.param_type != PF_Param_POINT) continue;
    param.u.td.x_value /= downsample;
    param.u.td.y_value /= downsample;
  }
  return params;
}

}  // namespace

// The callbacks must be in place before the first command, and the points in pixels before the
// sequence begins. If a step throws, the object was never complete, so its destructor doesn't run
// and no set-down command is sent.
Effect::Effect(PluginFile pluginFile, Size layerSize)
    : file(std::move(pluginFile)), size(layerSize), params(1) {
  params[0].param_type = PF_Param_LAYER;
  InstallCallbacks(*this);
  inData.width = size.width;
  inData.height = size.height;
  inData.local_time_step = kTimeStep;
  inData.time_scale = kTimeScale;

  Require(*this, Send(*this, PF_Cmd_GLOBAL_SETUP), "global set-up");
  if (outData.my_version != file.pipl.version) Reject(*this, "reports another version than its PiPL");
  if (uint32_t(outData.out_flags) != file.pipl.outFlags) Reject(*this, "reports other flags than its PiPL");
  Require(*this, Send(*this, PF_Cmd_PARAMS_SETUP), "parameter set-up");
  CheckParams(*this);
  PlacePoints(*this);
  Require(*this, Send(*this, PF_Cmd_SEQUENCE_SETUP), "sequence set-up");
  Require(*this, Send(*this, PF_Cmd_UPDATE_PARAMS_UI), "the update of its controls");
  isSetUp = true;
}

// Destructors are noexcept, so a HostError that left this one would end the program.
Effect::~Effect() {
  try {
    SetDown(*this);
  } catch (const HostError&) {
    // Whoever wants to hear of it calls SetDown.
  }
}

PF_Err Send(Effect& effect, PF_Cmd cmd, void* extra) {
  return SendWith(effect, cmd, effect.params, nullptr, extra);
}

// The new value must already be in effect.params, since Send copies the parameters when it is
// called.
void NotifyChange(Effect& effect, int index) {
  PF_UserChangedParamExtra extra = {index};
  Require(effect, Send(effect, PF_Cmd_USER_CHANGED_PARAM, &extra), "a change of a parameter");
}

Rendered Render(Effect& effect, const RenderOptions& options) {
  effect.inData.quality = options.draft ? PF_Quality_LO : PF_Quality_HI;
  effect.inData.current_time = options.frame * kTimeStep;
  PrepareLayers(effect, options);
  const std::vector<PF_ParamDef> params = ParamsForRender(effect, options.downsample);
  World output = MakeGarbageWorld(Divide(effect.size, options.downsample), options.deep);
  PF_EffectWorld record = RecordOf(output);

  Require(effect, SendWith(effect, PF_Cmd_FRAME_SETUP, params, &record, nullptr), "frame set-up");
  const auto start = std::chrono::steady_clock::now();
  const PF_Err error = SendWith(effect, PF_Cmd_RENDER, params, &record, nullptr);
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  // This is sent even after the render has returned an error, which keeps set-up and set-down
  // paired; the error goes to the caller in Rendered.
  Require(effect, SendWith(effect, PF_Cmd_FRAME_SETDOWN, params, &record, nullptr), "frame set-down");

  if (!AreGuardsIntact(output)) Reject(effect, "writes outside the output buffer");
  return {error, std::move(output), time.count()};
}

void Require(const Effect& effect, PF_Err error, const std::string& command) {
  if (error == PF_Err_OUT_OF_MEMORY)
    Reject(effect, "ran out of memory in " + command + "; try smaller sizes");
  if (error != PF_Err_NONE) Reject(effect, "failed in " + command + " with error " + std::to_string(error));
}

void SetDown(Effect& effect) {
  // The flag is cleared before anything is sent, so the destructor doesn't repeat a set-down that
  // failed.
  if (!std::exchange(effect.isSetUp, false)) return;
  Require(effect, Send(effect, PF_Cmd_SEQUENCE_SETDOWN), "sequence set-down");
  Require(effect, Send(effect, PF_Cmd_GLOBAL_SETDOWN), "global set-down");
}

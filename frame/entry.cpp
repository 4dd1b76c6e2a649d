/*
 * Takes the host's commands and passes them on to a handler, whose result goes back to the host.
 * Commands that are alike for the effects are answered here; parameters and rendering go to the
 * linked effect through kEffectHandlers.
 */
#include "frame/entry.h"

#include "frame/banner.h"
#include "frame/identity.h"
#include "frame/window_services.h"

namespace {

constexpr uint32_t kPluginVersion = MARKAL_VERSION;
constexpr PF_OutFlags kPluginOutFlags = MARKAL_OUT_FLAGS;

// The resource compiler needs plain numbers, so the macros hold them and these asserts spell out
// their meaning. A change to the version or the flags has to be made on both sides, or the build
// stops.
static_assert(kPluginVersion == PF_VERSION(1, 0, 0, PF_Stage_RELEASE, 0));
static_assert(kPluginOutFlags ==
              (PF_OutFlag_NON_PARAM_VARY | PF_OutFlag_SEQUENCE_DATA_NEEDS_FLATTENING |
               PF_OutFlag_USE_OUTPUT_EXTENT | PF_OutFlag_PIX_INDEPENDENT | PF_OutFlag_CUSTOM_UI |
               PF_OutFlag_DEEP_COLOR_AWARE | PF_OutFlag_SEND_UPDATE_PARAMS_UI));

PF_Err GlobalSetup(PF_InData*, PF_OutData* out_data, PF_ParamDef*[], PF_LayerDef*) {
  out_data->my_version = kPluginVersion;
  out_data->out_flags = kPluginOutFlags;
  return PF_Err_NONE;
}

// The effects keep neither global nor sequence data.
PF_Err GlobalSetdown(PF_InData*, PF_OutData*, PF_ParamDef*[], PF_LayerDef*) { return PF_Err_NONE; }
PF_Err SequenceSetup(PF_InData*, PF_OutData*, PF_ParamDef*[], PF_LayerDef*) { return PF_Err_NONE; }
PF_Err SequenceSetdown(PF_InData*, PF_OutData*, PF_ParamDef*[], PF_LayerDef*) { return PF_Err_NONE; }

// Acts as a setup only when the host brings no sequence data; with nothing to allocate, both ways
// end without an error.
PF_Err SequenceResetup(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[], PF_LayerDef* output) {
  return in_data->sequence_data ? PF_Err_NONE : SequenceSetup(in_data, out_data, params, output);
}

}  // namespace

// As this is noexcept, an exception that escapes a handler ends the process instead of unwinding
// into the host.
PF_Err PluginMain(PF_Cmd cmd, PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[],
                  PF_LayerDef* output, void* extra) noexcept {
  // A null handler counts as success, which lets an effect leave out its optional ones. `more`
  // adds the extra arguments that some handlers take.
  const auto run = [&](auto* handler, auto... more) {
    return handler ? handler(in_data, out_data, params, output, more...) : PF_Err{PF_Err_NONE};
  };
  switch (cmd) {
    case PF_Cmd_ABOUT: return run(ShowAboutDialog);
    case PF_Cmd_GLOBAL_SETUP: return run(GlobalSetup);
    case PF_Cmd_GLOBAL_SETDOWN: return run(GlobalSetdown);
    case PF_Cmd_PARAMS_SETUP: return run(kEffectHandlers.paramsSetup);
    case PF_Cmd_SEQUENCE_SETUP: return run(SequenceSetup);
    case PF_Cmd_SEQUENCE_RESETUP: return run(SequenceResetup);
    case PF_Cmd_SEQUENCE_FLATTEN:
    case PF_Cmd_SEQUENCE_SETDOWN: return run(SequenceSetdown);
    case PF_Cmd_RENDER: return run(kEffectHandlers.render);
    case PF_Cmd_USER_CHANGED_PARAM:
      // Tested here as well as in `run`, because the arguments, and with them `param_index`, are
      // evaluated before `run` can look at the handler.
      if (!kEffectHandlers.userChangedParam) return PF_Err_NONE;
      return run(kEffectHandlers.userChangedParam,
                 static_cast<PF_UserChangedParamExtra*>(extra)->param_index);
    case PF_Cmd_UPDATE_PARAMS_UI: return run(kEffectHandlers.updateParamsUI);
    case PF_Cmd_EVENT: return run(HandleEvent, static_cast<PF_EventExtra*>(extra));
    default: return PF_Err_NONE;
  }
}

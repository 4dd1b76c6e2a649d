/*
 * Plays the host towards a plug-in: InstallCallbacks hands out the functions that the plug-in
 * calls during a command. Most find their Effect through effect_ref; the suite calls carry none
 * and use gCommandedEffect. Misuse is noted as a complaint, and two counters follow the parameters
 * and suites still on loan.
 */
#include "host/callbacks.h"

#include <cstring>

// Must point to the effect whose command is running before the plug-in can acquire or release a
// suite.
Effect* gCommandedEffect = nullptr;

namespace {

Effect& EffectOf(PF_ProgPtr effect_ref) { return *reinterpret_cast<Effect*>(effect_ref); }

// Nothing may be thrown through the plug-in, so the first complaint waits until its command returns.
PF_Err Complain(Effect& effect, const std::string& complaint) {
  if (effect.complaint.empty()) effect.complaint = complaint;
  return PF_Err_BAD_CALLBACK_PARAM;
}

bool IsDeclared(const Effect& effect, int index) { return index >= 0 && index < std::ssize(effect.params); }

PF_Err AddParam(PF_ProgPtr effect_ref, int32_t index, PF_ParamDef* def) {
  Effect& effect = EffectOf(effect_ref);
  if (index != -1) return Complain(effect, "adds a parameter anywhere but at the end");
  // Looks for the terminator inside the field itself, so a name that fills it completely is
  // refused before the record is stored.
  if (!std::memchr(def->name, '\0', sizeof def->name)) return Complain(effect, "has a name that is too long");
  effect.params.push_back(*def);
  return PF_Err_NONE;
}

PF_Err RegisterUI(PF_ProgPtr effect_ref, PF_CustomUIInfo* info) {
  EffectOf(effect_ref).customUI = *info;
  return PF_Err_NONE;
}

// Hands out a copy of the stored record, whatever time is asked for. For a layer, the picture set
// for rendering under the same index is put in.
PF_Err CheckoutParam(PF_ProgPtr effect_ref, int32_t index, int32_t, int32_t, uint32_t, PF_ParamDef* param) {
  Effect& effect = EffectOf(effect_ref);
  if (!IsDeclared(effect, index)) return Complain(effect, "checks out a parameter that it doesn't have");
  *param = effect.params[index];
  if (param->param_type == PF_Param_LAYER) param->u.ld = RecordOf(effect.renderLayers[index]);
  // Counts parameters of every type, not just layers, so each checkout needs its own checkin.
  ++effect.layersOut;
  return PF_Err_NONE;
}

PF_Err CheckinParam(PF_ProgPtr effect_ref, PF_ParamDef*) {
  Effect& effect = EffectOf(effect_ref);
  if (effect.layersOut == 0) return Complain(effect, "checks in a layer that it hasn't checked out");
  --effect.layersOut;
  return PF_Err_NONE;
}

PF_Err GetPlatformData(PF_ProgPtr effect_ref, int32_t which, void* data) {
  Effect& effect = EffectOf(effect_ref);
  if (which != PF_PlatData_MAIN_WND) return Complain(effect, "asks for unknown platform data");
  // The caller passes the address of a window handle as a plain pointer, so the handle's bytes are
  // copied there.
  std::memcpy(data, &effect.mainWindow, sizeof effect.mainWindow);
  return PF_Err_NONE;
}

// This host's `cgrafptr` is the device context itself.
PF_Err GetDeviceContext(PF_ProgPtr, void* cgrafptr, int32_t, void* context) {
  std::memcpy(context, &cgrafptr, sizeof cgrafptr);
  return PF_Err_NONE;
}

// Takes over just the two sets of flags; a changed value in `def` is ignored. The type must match
// the declared one.
PF_Err UpdateParamUI(PF_ProgPtr effect_ref, int32_t index, const PF_ParamDef* def) {
  Effect& effect = EffectOf(effect_ref);
  if (!IsDeclared(effect, index) || def->param_type != effect.params[index].param_type) {
    return Complain(effect, "updates a control that it doesn't have");
  }
  effect.params[index].ui_flags = def->ui_flags;
  effect.params[index].flags = def->flags;
  return PF_Err_NONE;
}

bool IsParamUtils(const char* name, int32_t version) {
  return std::strcmp(name, kPFParamUtilsSuite) == 0 && version == 1;
}

int32_t AcquireSuite(const char* name, int32_t version, const void** suite) {
  static constexpr PF_ParamUtilsSuite1 kParamUtils = {UpdateParamUI};
  // An unknown suite is an ordinary refusal, not a complaint: a plug-in may ask and do without.
  // `suite` is left untouched, so the caller's null remains.
  if (!IsParamUtils(name, version)) return PF_Err_BAD_CALLBACK_PARAM;
  *suite = &kParamUtils;
  ++gCommandedEffect->suitesOut;
  return PF_Err_NONE;
}

int32_t ReleaseSuite(const char* name, int32_t version) {
  Effect& effect = *gCommandedEffect;
  // The test for zero keeps the counter from going negative when releases outnumber acquisitions.
  if (!IsParamUtils(name, version) || effect.suitesOut == 0) {
    return Complain(effect, "releases a suite that it hasn't acquired");
  }
  --effect.suitesOut;
  return PF_Err_NONE;
}

}  // namespace

void InstallCallbacks(Effect& effect) {
  // Static, because the plug-in keeps using these tables through pointers after this function
  // returns. They hold nothing of a single effect and can be shared.
  static PF_UtilCallbacks utils = {std::strcpy, GetPlatformData, GetDeviceContext};
  static SPBasicSuite basicSuite = {AcquireSuite, ReleaseSuite};
  effect.inData.inter = {CheckoutParam, CheckinParam, AddParam, RegisterUI};
  effect.inData.utils = &utils;
  effect.inData.pica_basicP = &basicSuite;
  // EffectOf turns this back into the Effect, so the object must stay at its address as long as
  // the plug-in may call back.
  effect.inData.effect_ref = reinterpret_cast<PF_ProgPtr>(&effect);
}

/*
 * Checks how the plug-ins answer a host: which commands they accept without data, what parameter
 * set-up declares, and which error it ends with. Apply supplies a plug-in that is already set up;
 * the tests then read its records or send it more commands, through Send or straight to the entry
 * point. The last test needs no plug-in and calls the frame helpers on hand-made records.
 */
#include "frame/worlds.h"
#include "tests/support/plugins.h"

namespace {

TEST(Entry, AnswersTheCommandTable) {
  for (const std::string& name : kAllPlugins) {
    const auto effect = Apply(name);
    EXPECT_EQ(effect->outData.my_version, 0x80600u);
    EXPECT_EQ(effect->outData.out_flags, 0x6008454);
    // These may touch nothing, so they get nothing.
    for (const PF_Cmd cmd : {-1, 2, 3, 5, 7, 8, 9, 10, 12, 16, 99}) {
      EXPECT_EQ(effect->file.main(cmd, nullptr, nullptr, nullptr, nullptr, nullptr), 0) << name << " " << cmd;
    }
    // The sequence data may be null or not; the effect's own address merely serves as some pointer
    // that isn't null.
    for (void* sequence : {static_cast<void*>(nullptr), static_cast<void*>(effect.get())}) {
      effect->inData.sequence_data = sequence;
      EXPECT_EQ(Send(*effect, PF_Cmd_SEQUENCE_RESETUP), 0);
    }
    if (name.ends_with("Ring")) continue;
    for (const PF_Cmd cmd : {13, 14})
      EXPECT_EQ(effect->file.main(cmd, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  }
}

TEST(Params, CarryOnlyWhatTheirTypeNeeds) {
  const auto effect = Apply("TVXDovex3D");
  EXPECT_EQ(+effect->customUI.events, 7);
  EXPECT_STREQ(effect->params[21].name, "Offset Height ");
  EXPECT_EQ(+effect->params[25].u.fd.valid_min, 66);
  for (size_t i = 1; i < effect->params.size(); ++i) {
    const PF_ParamDef param = effect->params[i];
    const auto is = [&](PF_ParamType type) { return param.param_type == type; };
    EXPECT_EQ(param.uu.id | param.flags, 0);
    EXPECT_EQ(+param.ui_flags, i == 1 ? PF_PUI_CONTROL : 0);
    EXPECT_EQ(+param.ui_width, i == 1 ? 485 : 0);
    EXPECT_EQ(+param.ui_height, i == 1 ? 85 : 0);
    // Each of these reads "if it is of this type, then", because u is a union and only the member
    // for the type has a meaning.
    EXPECT_TRUE(!is(PF_Param_FIX_SLIDER) ||
                (param.u.fd.value == param.u.fd.dephault && param.u.fd.precision == 2));
    EXPECT_TRUE(!is(PF_Param_ANGLE) || param.u.ad.value == param.u.ad.dephault);
    EXPECT_TRUE(!is(PF_Param_POPUP) || param.u.pd.value == param.u.pd.dephault);
    EXPECT_TRUE(!is(PF_Param_CHECKBOX) || (param.u.bd.value == param.u.bd.dephault && !*param.u.bd.nameptr));
    EXPECT_TRUE(!is(PF_Param_COLOR) ||
                (param.u.cd.value.alpha == 0 && param.u.cd.value.red == param.u.cd.dephault.red));
  }
}

TEST(Params, SetUpEndsWithTheHostsError) {
  // Static, because the callback below is a plain function pointer and can't capture.
  static int added;
  for (const std::string& name : kAllPlugins) {
    const auto effect = Apply(name);
    effect->inData.inter.register_ui = [](PF_ProgPtr, PF_CustomUIInfo*) { return 77; };
    effect->inData.inter.add_param = [](PF_ProgPtr, int32_t, PF_ParamDef*) { return ++added == 7 ? 55 : 0; };
    effect->outData.num_params = added = 0;
    EXPECT_EQ(Send(*effect, PF_Cmd_PARAMS_SETUP), 55);
    EXPECT_EQ(added, 7);
    // A set-up that failed halfway must not report a count.
    EXPECT_EQ(+effect->outData.num_params, 0);
    // The count goes on from 7, so no add_param fails this time and the error of register_ui comes
    // through.
    EXPECT_EQ(Send(*effect, PF_Cmd_PARAMS_SETUP), 77);
  }
}

TEST(Worlds, FactorAndFrameSurviveOddRecords) {
  PF_InData in = {};
  PF_EffectWorld output = {};
  for (const auto& [layer, width, factor] : {std::tuple{720, 360, 0.5f}, {0, 360, 1}, {720, 0, 1}}) {
    in.width = layer;
    output.width = width;
    EXPECT_EQ(ResolutionFactor(&in, output), factor);
  }
  // -7 / 2 is cut to -3, not floored to -4. A step of 0 gives frame 0, and INT32_MIN / -1, whose
  // result doesn't fit, stays INT32_MIN.
  for (const auto& [time, step, frame] : {std::tuple{-7, 2, -3}, {7, 0, 0}, {INT32_MIN, -1, INT32_MIN}}) {
    in.current_time = time;
    in.local_time_step = step;
    EXPECT_EQ(FrameIndex(&in), frame);
  }
}

}  // namespace

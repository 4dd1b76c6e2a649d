/*
 * Turns an effect's table of rows into host parameters. DeclareParams builds a definition per row,
 * adds it at the end of the host's list, and finally reports the count and registers the banner's
 * events.
 */
#include "frame/params.h"

#include <cmath>
#include <string_view>

#include "frame/banner.h"

namespace {

constexpr int kAppend = -1;
constexpr int kDecimalsShown = 2;

// Host numbers are 16.16 fixed point: 1.5 becomes 98304. Rounding keeps kSmallestValue at exactly
// 1.
PF_Fixed ToFixed(double value) { return PF_Fixed(std::lround(value * 65536)); }

// Fills only the union member that belongs to the row's type, so `def` must arrive zeroed. Group
// rows need nothing beyond type and name.
void FillDefinition(const ParamRow& row, PF_ParamDef& def) {
  const PF_Fixed initial = ToFixed(row.initial);
  switch (row.type) {
    case PF_Param_NO_DATA:
      def.ui_flags = PF_PUI_CONTROL;
      def.ui_width = kBannerUIWidth;
      def.ui_height = kBannerUIHeight;
      break;
    case PF_Param_POPUP:
      // One more than the separators: "Simple|Smooth" has one bar and so two choices. The initial
      // choice is a plain number from 1, not fixed point.
      def.u.pd.num_choices = int16_t(std::ranges::count(std::string_view(row.items), '|') + 1);
      def.u.pd.value = def.u.pd.dephault = int16_t(row.initial);
      def.u.pd.namesptr = row.items;
      break;
    case PF_Param_FIX_SLIDER:
      def.u.fd.value = def.u.fd.dephault = initial;
      def.u.fd.valid_min = ToFixed(row.valid.min);
      def.u.fd.valid_max = ToFixed(row.valid.max);
      def.u.fd.slider_min = ToFixed(row.shown.min);
      def.u.fd.slider_max = ToFixed(row.shown.max);
      def.u.fd.precision = kDecimalsShown;
      break;
    case PF_Param_ANGLE: def.u.ad.value = def.u.ad.dephault = initial; break;
    case PF_Param_POINT:
      def.u.td.x_value = def.u.td.x_dephault = initial;
      def.u.td.y_value = def.u.td.y_dephault = initial;
      break;
    case PF_Param_COLOR:
      def.u.cd.value = def.u.cd.dephault = {0, row.color.red, row.color.green, row.color.blue};
      break;
    case PF_Param_CHECKBOX:
      def.u.bd.value = def.u.bd.dephault = uint8_t(row.initial);
      def.u.bd.nameptr = "";
      break;
    case PF_Param_LAYER: def.u.ld.dephault = PF_LayerDefault_NONE; break;
  }
}

}  // namespace

PF_Err DeclareParams(PF_InData* in_data, PF_OutData* out_data, std::span<const ParamRow> rows) {
  for (const ParamRow& row : rows) {
    PF_ParamDef def = {};
    def.param_type = row.type;
    PF_STRCPY(def.name, row.name);
    FillDefinition(row, def);
    // On an error neither the count nor the banner is set.
    if (const PF_Err error = in_data->inter.add_param(in_data->effect_ref, kAppend, &def)) return error;
  }
  out_data->num_params = int32_t(rows.size() + 1);  // The input layer counts too.

  PF_CustomUIInfo banner = {};
  banner.events = kBannerUIEvents;
  return in_data->inter.register_ui(in_data->effect_ref, &banner);
}

// Parameters as rows of a table, and their values as plain numbers.
// Projects store values by index, so the order of an effect's rows never changes.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "platform/color.h"
#include "platform/host_api.h"

// What the host accepts.
struct Valid {
  double min, max;
};

// What the slider spans.
struct Shown {
  double min, max;
};

struct ParamRow {
  PF_ParamType type = PF_Param_NO_DATA;
  const char* name = "";
  double initial = 0;
  Valid valid = {};
  Shown shown = {};
  const char* items = nullptr;  // Separated by "|" and counted from 1.
  ByteColor color = {};
};

// The smallest positive value of a slider.
constexpr double kSmallestValue = 1.0 / 65536;

constexpr ParamRow Banner() { return {.type = PF_Param_NO_DATA, .name = "Information"}; }
constexpr ParamRow Group(const char* name) { return {.type = PF_Param_GROUP_START, .name = name}; }
constexpr ParamRow GroupEnd() { return {.type = PF_Param_GROUP_END}; }
constexpr ParamRow Layer(const char* name) { return {.type = PF_Param_LAYER, .name = name}; }

constexpr ParamRow Slider(const char* name, Valid valid, Shown shown, double initial) {
  return {.type = PF_Param_FIX_SLIDER, .name = name, .initial = initial, .valid = valid, .shown = shown};
}
constexpr ParamRow Angle(const char* name, double degrees) {
  return {.type = PF_Param_ANGLE, .name = name, .initial = degrees};
}
constexpr ParamRow CenteredPoint(const char* name) {
  return {.type = PF_Param_POINT, .name = name, .initial = 50};  // Percent of the layer.
}
constexpr ParamRow Popup(const char* name, const char* items, int initial) {
  return {.type = PF_Param_POPUP, .name = name, .initial = double(initial), .items = items};
}
constexpr ParamRow Checkbox(const char* name, bool initial) {
  return {.type = PF_Param_CHECKBOX, .name = name, .initial = double(initial)};
}
constexpr ParamRow Color(const char* name, ByteColor initial) {
  return {.type = PF_Param_COLOR, .name = name, .color = initial};
}

// One table from single rows and from tables, in order.
template <class... Pieces>
constexpr auto Rows(const Pieces&... pieces) {
  std::array<ParamRow, (sizeof(Pieces) + ...) / sizeof(ParamRow)> rows;
  auto next = rows.begin();
  const auto append = [&]<class Piece>(const Piece& piece) {
    if constexpr (std::is_same_v<Piece, ParamRow>) {
      *next++ = piece;
    } else {
      next = std::ranges::copy(piece, next).out;
    }
  };
  (append(pieces), ...);
  return rows;
}

// Declares the rows as parameters 1 and up and registers the banner. Stops at the host's first error.
PF_Err DeclareParams(PF_InData* in_data, PF_OutData* out_data, std::span<const ParamRow> rows);

constexpr float FromFixed(PF_Fixed value) { return float(value / 65536.0); }

inline float SliderValue(const PF_ParamDef* param) { return FromFixed(param->u.fd.value); }
inline float AngleValue(const PF_ParamDef* param) { return FromFixed(param->u.ad.value); }
inline float PointX(const PF_ParamDef* param) { return FromFixed(param->u.td.x_value); }
inline float PointY(const PF_ParamDef* param) { return FromFixed(param->u.td.y_value); }
inline bool IsChecked(const PF_ParamDef* param) { return uint8_t(param->u.bd.value) != 0; }

template <class Choice>
Choice PopupValue(const PF_ParamDef* param) {
  return Choice(uint8_t(param->u.pd.value));
}

inline ByteColor ColorValue(const PF_ParamDef* param) {
  const PF_Pixel pixel = param->u.cd.value;
  return {pixel.red, pixel.green, pixel.blue};
}

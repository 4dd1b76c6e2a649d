/*
 * Translates parameters to text and back. ListParams builds its table from the same formatting
 * that FormatValue offers, and SetParam finds a parameter by name, parses the value by its type,
 * stores it and notifies the plug-in. FormatFixed tests its text with ParseFixed, so a listed
 * number reads back as the same fixed-point value. Layers go another way: their pictures are put
 * in effect.layers, not in the parameter.
 */
#include "host/param_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "host/error.h"

namespace {

using std::string;
using std::string_view;

constexpr double kFixedOne = 65536;

string_view Trim(string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::vector<string_view> Split(string_view text, char separator) {
  std::vector<string_view> pieces;
  // With <= a trailing separator yields a last empty piece: "a," gives "a" and "". An empty text
  // gives one empty piece, so the result always has a last element, which FindParam relies on.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

template <class Number, class... Base>
std::optional<Number> Parse(string_view text, Base... base) {
  Number number = {};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // The number must take up the whole text: "12px" yields nothing, although from_chars reads the
  // 12.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Whether `text` is a number within the bounds; only then is `value` set.
bool ParseFixed(string_view text, PF_Fixed min, PF_Fixed max, PF_Fixed& value) {
  // from_chars accepts no plus sign, so one is dropped. "+-5" keeps its plus and is refused
  // instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  // "1.5" becomes 98304. What isn't a number becomes NaN, which fails both comparisons below, so
  // the negated test refuses it. The bounds are checked before the cast because a double beyond
  // the integer's range can't be converted.
  const double fixed = std::round(Parse<double>(text).value_or(NAN) * kFixedOne);
  if (!(fixed >= min && fixed <= max)) return false;
  value = PF_Fixed(fixed);
  return true;
}

// With the fewest decimals that give the same value back.
string FormatFixed(PF_Fixed value) {
  char text[32];
  PF_Fixed parsed = 0;
  // With both bounds equal to the value, only an exact match ends the loop: 6554 fails as "0" and
  // succeeds as "0.1", since 6553.6 rounds to 6554. Five decimals are always enough, as their
  // error of at most 0.000005 is less than half of 1/65536.
  for (int decimals = 0;; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value / kFixedOne);
    if (ParseFixed(text, value, value, parsed)) return text;
  }
}

string FormatRange(PF_Fixed min, PF_Fixed max) { return FormatFixed(min) + ".." + FormatFixed(max); }

const char* TypeName(PF_ParamType type) {
  switch (type) {
    case PF_Param_LAYER: return "layer";
    case PF_Param_FIX_SLIDER: return "slider";
    case PF_Param_ANGLE: return "angle";
    case PF_Param_CHECKBOX: return "checkbox";
    case PF_Param_COLOR: return "color";
    case PF_Param_POINT: return "point";
    case PF_Param_POPUP: return "popup";
    case PF_Param_GROUP_START: return "group";
    case PF_Param_GROUP_END: return "group-end";
    default: return "custom";
  }
}

// What angles and points can hold.
constexpr PF_Fixed kFixedLimit = 32767 << 16;

string Allowed(const PF_ParamDef& param) {
  const string anyFixed = FormatRange(-kFixedLimit, kFixedLimit);
  switch (param.param_type) {
    case PF_Param_FIX_SLIDER: return "a number in " + FormatRange(param.u.fd.valid_min, param.u.fd.valid_max);
    case PF_Param_ANGLE: return "degrees in " + anyFixed;
    case PF_Param_CHECKBOX: return "0 or 1";
    case PF_Param_COLOR: return "#RRGGBB";
    case PF_Param_POINT: return "X,Y in " + anyFixed;
    case PF_Param_POPUP:
      return "1.." + std::to_string(param.u.pd.num_choices) + " or one of " + param.u.pd.namesptr;
    default: return "no value";
  }
}

bool ParsePopup(string_view text, PF_PopupDef& popup) {
  const std::vector<string_view> items = Split(popup.namesptr, '|');
  const auto found = std::ranges::find(items, text);
  // Items count from 1: in "Off|Low|High", Low is found at position 1 and gets the value 2. An
  // item's text is tried before its number. Text that is neither becomes 0, which the range check
  // refuses.
  popup.value = found != items.end() ? int(found - items.begin()) + 1 : Parse<int>(text).value_or(0);
  return popup.value >= 1 && popup.value <= popup.num_choices;
}

bool ParseColor(string_view text, PF_Pixel& color) {
  // The length is checked first, so the short form #FFF is refused.
  const auto rgb = text.size() == 7 && text[0] == '#' ? Parse<unsigned>(text.substr(1), 16) : std::nullopt;
  // #FF8000 gives red 255, green 128 and blue 0, as each cast keeps the lowest byte. The alpha
  // stays as it was.
  if (rgb) color = {color.alpha, uint8_t(*rgb >> 16), uint8_t(*rgb >> 8), uint8_t(*rgb)};
  return rgb.has_value();
}

bool ParseValue(string_view text, PF_ParamType type, PF_ParamDefUnion& u) {
  const auto parseAny = [](string_view number, PF_Fixed& value) {
    return ParseFixed(number, -kFixedLimit, kFixedLimit, value);
  };
  switch (type) {
    case PF_Param_FIX_SLIDER: return ParseFixed(text, u.fd.valid_min, u.fd.valid_max, u.fd.value);
    case PF_Param_ANGLE: return parseAny(text, u.ad.value);
    case PF_Param_COLOR: return ParseColor(text, u.cd.value);
    case PF_Param_POPUP: return ParsePopup(text, u.pd);
    case PF_Param_CHECKBOX: u.bd.value = text == "1"; return text == "0" || text == "1";
    case PF_Param_POINT: {
      const std::vector<string_view> xy = Split(text, ',');
      return xy.size() == 2 && parseAny(xy[0], u.td.x_value) && parseAny(xy[1], u.td.y_value);
    }
    default: return false;
  }
}

// The groups around each parameter, outermost first.
std::vector<std::vector<string_view>> GroupsOfParams(const Effect& effect) {
  // The views point into the names in effect.params, so the result is valid only while those stay
  // in place.
  std::vector<std::vector<string_view>> groups;
  std::vector<string_view> open;
  for (const PF_ParamDef& param : effect.params) {
    // An end closes its group before its own entry is recorded, and a start opens one afterwards,
    // so both are listed at the level outside the group. CheckParams has refused unbalanced
    // groups, so there is one to close.
    if (param.param_type == PF_Param_GROUP_END) open.pop_back();
    groups.push_back(open);
    if (param.param_type == PF_Param_GROUP_START) open.push_back(Trim(param.name));
  }
  return groups;
}

string AlignColumns(const std::vector<std::vector<string>>& rows) {
  std::map<size_t, size_t> widths;
  for (const auto& row : rows) {
    // A row's last cell doesn't count towards the widths and isn't padded, so a long list of popup
    // items can't push the other rows' columns apart.
    for (size_t i = 0; i + 1 < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  string text;
  for (const auto& row : rows) {
    for (size_t i = 0; i + 1 < row.size(); ++i) text += row[i] + string(widths[i] - row[i].size() + 2, ' ');
    text += row.back() + '\n';
  }
  return text;
}

}  // namespace

string ListParams(const Effect& effect) {
  const auto groups = GroupsOfParams(effect);
  std::vector<std::vector<string>> rows;
  // Starts after the input layer, which has no name to set it by; FindParam leaves it out too.
  for (size_t index = 1; index < effect.params.size(); ++index) {
    const PF_ParamDef& param = effect.params[index];
    std::vector<string> row = {std::to_string(index), string(2 * groups[index].size(), ' ') + param.name,
                               TypeName(param.param_type)};
    if (const string value = FormatValue(param); !value.empty()) row.push_back(value);
    if (param.param_type == PF_Param_POPUP) row.push_back(string(param.u.pd.namesptr));
    if (param.param_type == PF_Param_FIX_SLIDER) {
      row.push_back(FormatRange(param.u.fd.valid_min, param.u.fd.valid_max));
      row.push_back(FormatRange(param.u.fd.slider_min, param.u.fd.slider_max));
    }
    rows.push_back(row);
  }
  return AlignColumns(rows);
}

int FindParam(const Effect& effect, string_view name) {
  const int count = int(effect.params.size());
  // An index within range wins over a label. Any other number is still tried as a label.
  if (const auto index = Parse<int>(name); index && *index >= 1 && *index < count) return *index;

  std::vector<string_view> path = Split(name, '/');
  const string_view label = path.back();
  path.pop_back();
  const auto groups = GroupsOfParams(effect);
  // The first match wins, so of two equal labels the later one needs its group or index. An empty
  // label, as in "Ruler/", matches nothing, not even a parameter without a name.
  for (int index = 1; index < count && !label.empty(); ++index) {
    // A group may be at any level around the parameter, so the ones in between can be left out.
    const auto encloses = [&](string_view group) { return std::ranges::count(groups[index], group) > 0; };
    if (Trim(effect.params[index].name) == label && std::ranges::all_of(path, encloses)) return index;
  }
  throw HostError("\"" + effect.file.pipl.name + "\" has no parameter \"" + string(name) +
                  "\"; use a label or Group/Label that `params` lists, or an index in 1.." +
                  std::to_string(count - 1));
}

string FormatValue(const PF_ParamDef& param) {
  switch (param.param_type) {
    case PF_Param_LAYER: return "none";
    case PF_Param_FIX_SLIDER: return FormatFixed(param.u.fd.value);
    case PF_Param_ANGLE: return FormatFixed(param.u.ad.value);
    case PF_Param_CHECKBOX: return std::to_string(param.u.bd.value);
    case PF_Param_POINT: return FormatFixed(param.u.td.x_value) + "," + FormatFixed(param.u.td.y_value);
    case PF_Param_POPUP: return string(Split(param.u.pd.namesptr, '|').at(param.u.pd.value - 1));
    case PF_Param_COLOR: {
      // Room for the #, six digits and the terminator.
      char text[8];
      std::snprintf(text, sizeof text, "#%02X%02X%02X", param.u.cd.value.red, param.u.cd.value.green,
                    param.u.cd.value.blue);
      return text;
    }
    default: return "";
  }
}

void SetParam(Effect& effect, string_view assignment, const LayerReader& readLayer) {
  // Only the first = separates, so a value such as a file name may contain more of them.
  const size_t equals = assignment.find('=');
  if (equals == string_view::npos) throw HostError("\"" + string(assignment) + "\" is not NAME=VALUE");
  const string_view name = Trim(assignment.substr(0, equals));
  const string value(Trim(assignment.substr(equals + 1)));
  const int index = FindParam(effect, name);
  PF_ParamDef& param = effect.params[index];

  // A parser may write before it refuses: "5,x" sets x_value and then fails. Working on a copy
  // leaves the parameter as it was.
  alignas(void*) PF_ParamDefUnion changed = param.u;
  if (param.param_type == PF_Param_LAYER) {
    effect.layers[index] = value == "none" ? World() : readLayer(value);
  } else if (ParseValue(value, param.param_type, changed)) {
    param.u = changed;
  } else {
    const string label = Trim(param.name).empty() ? string(name) : string(Trim(param.name));
    throw HostError("\"" + label + "\" can't be \"" + value + "\": it takes " + Allowed(param));
  }
  NotifyChange(effect, index);
}

// The parameters of the scale itself, which all six effects declare alike.
#pragma once

#include "frame/params.h"
#include "scale/styles.h"

// Effects read the chosen entry as a TickPattern, so the order of the entries has to follow that
// enumeration.
constexpr ParamRow PatternRow(const char* name) {
  return Popup(name, "Type#1|Type#2|Type#3|Type#4|Type#5|Type#6|Type#7|Type#8|Type#9", 1);
}
constexpr ParamRow UnderlineRow(UnderlineStyle initial) {
  return Popup("Underline", "None|Type#1|Type#2|Type#3|Type#4|Type#5|Type#6|Type#7", initial);
}
constexpr ParamRow OffsetRow(const char* name, double initial) {
  return Slider(name, Valid{-1000, 1000}, Shown{0, 50}, initial);
}

// Takes three neighbouring indices in an effect's enumeration, in this order. "Scale" is the
// spacing between divisions, in degrees for the rings and in pixels, before the resolution factor,
// for the straight scale; its lower bound of 1 keeps it above zero.
constexpr auto DivisionRows(double spacing, double divisionValue) {
  return Rows(Slider("Start Value", Valid{-30000, 30000}, Shown{-100, 100}, 0),
              Slider("Scale", Valid{1, 30000}, Shown{2, 30}, spacing),
              Slider("Division Value", Valid{-30000, 30000}, Shown{0.1, 100}, divisionValue));
}

constexpr ParamRow kMirrorRow = Popup("Mirror Type", "None|Mirror|Double", kMirrorModeNone);
// The initial value is an enumerator, not a plain entry number, so Subdivision has to number its
// members in the order of these entries.
constexpr ParamRow kSubdivisionRow = Popup("Subdivide By", "x 12|x 10|x 5|x 2|x 1", kSubdivisionX10);
constexpr ParamRow kLineWidthRow = Slider("Line Width", Valid{0.001, 100}, Shown{0.5, 5}, 1.5);
constexpr ParamRow kLineColorRow = Color("Line Color", {255, 255, 0});
constexpr ParamRow kSharpenRow = Checkbox("Sharpen", true);

// The head of the "Digits" group; each effect adds its own "Digits Rotation" and closes it.
constexpr auto kDigitsRows = Rows(Group("Digits"),                                          //
                                  Checkbox("Draw Digits", true),                            //
                                  Slider("Digits Size", Valid{0, 1000}, Shown{4, 25}, 10),  //
                                  Color("Digits Color", {255, 0, 0}));

// Lines of ParamTable that all six effects have.
#pragma once

#include <string>

inline const std::string kPatternItems = "Type#1|Type#2|Type#3|Type#4|Type#5|Type#6|Type#7|Type#8|Type#9\n";
inline const std::string kUnderlineItems = "None|Type#1|Type#2|Type#3|Type#4|Type#5|Type#6|Type#7\n";
inline const std::string kLineWidthLine = "Line Width slider 1.5 0.001..100 0.5..5\n";
inline const std::string kLineColorLine = "Line Color color #FFFF00\n";
inline const std::string kDigitsLines = R"(Digits group
Draw Digits checkbox 1
Digits Size slider 10 0..1000 4..25
Digits Color color #FF0000
)";

inline std::string DivisionLines(const std::string& scale, const std::string& division) {
  return "Start Value slider 0 -30000..30000 -100..100\nScale slider " + scale + " 1..30000 2..30\n" +
         "Division Value slider " + division + " -30000..30000 0.1..100\n";
}

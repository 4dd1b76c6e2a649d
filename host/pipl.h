// The resource in which a plug-in describes itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Pipl {
  std::string name;
  std::string entryPoint;
  uint32_t version = 0;
  uint32_t outFlags = 0;
};

// Throws when the bytes are not the whole PiPL of an effect.
Pipl ParsePipl(std::string_view bytes);

/*
 * Reads a PiPL by eating it from the front: each helper cuts its bytes off the view it is given,
 * so the order of the calls is the order of the fields. The properties are gathered by key first
 * and picked out afterwards, so their order in the resource doesn't matter.
 */
#include "host/pipl.h"

#include <cstring>
#include <map>

#include "host/error.h"

namespace {

std::string_view Take(std::string_view& bytes, size_t count) {
  if (count > bytes.size()) throw HostError("its PiPL is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

uint32_t TakeNumber(std::string_view& bytes) {
  uint32_t number = 0;
  std::memcpy(&number, Take(bytes, sizeof number).data(), sizeof number);
  return number;
}

// Four characters, stored backwards.
std::string TakeCode(std::string_view& bytes) {
  const std::string_view code = Take(bytes, 4);
  return {code.rbegin(), code.rend()};
}

std::string TakePascalString(std::string_view& bytes) {
  // Unsigned, so a length above 127 doesn't turn negative.
  const uint8_t length = Take(bytes, 1)[0];
  return std::string(Take(bytes, length));
}

}  // namespace

Pipl ParsePipl(std::string_view bytes) {
  Take(bytes, 6);  // The versions of the format.
  std::map<std::string, std::string_view> properties;
  for (uint32_t count = TakeNumber(bytes); count > 0; --count) {
    if (TakeCode(bytes) != "8BIM") throw HostError("its PiPL is damaged");
    const std::string key = TakeCode(bytes);
    TakeNumber(bytes);  // The property's id.
    const uint32_t length = TakeNumber(bytes);
    // A key that comes twice keeps its last value. The view still points into the caller's bytes.
    properties[key] = Take(bytes, length);
    // Skips the padding to a multiple of four. The unsigned negation wraps, so a length of 5 skips
    // 3 bytes and a length of 8 none.
    Take(bytes, -length % 4);
  }
  // Returns a reference, so that the helpers can eat from the stored view.
  const auto property = [&](const std::string& key) -> std::string_view& {
    if (!properties.contains(key)) throw HostError("its PiPL has no \"" + key + "\"");
    return properties[key];
  };
  if (TakeCode(property("kind")) != "eFKT") throw HostError("its PiPL is not that of an effect");
  const std::string_view entryPoint = property("wx86");
  return {.name = TakePascalString(property("name")),
          .entryPoint = std::string(entryPoint.substr(0, entryPoint.find('\0'))),
          .version = TakeNumber(property("eVER")),
          .outFlags = TakeNumber(property("eGLO"))};
}

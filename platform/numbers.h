#pragma once

#include <cstdint>
#include <numbers>

constexpr double kPi = std::numbers::pi;

// The user's rotations, the lights and the numerals' turn are defined with this shorter value.
constexpr double kPiShort = 3.141592;

constexpr double Radians(double degrees) { return degrees * (kPi / 180); }
constexpr double Degrees(double radians) { return radians * (180 / kPi); }

// Truncates towards zero. Stops at a quarter of the type's range, so that results can be added to each
// other, and gives 0 for NaN.
template <class Int = int>
constexpr Int Truncate(double value) {
  constexpr Int kLimit = Int{1} << (8 * sizeof(Int) - 3);
  if (value > -double(kLimit) && value < double(kLimit)) return Int(value);
  return value > 0 ? kLimit : value < 0 ? -kLimit : 0;
}

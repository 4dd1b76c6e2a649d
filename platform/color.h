#pragma once

#include <cstdint>

// Channels from 0 to 255.
struct ByteColor {
  uint8_t red, green, blue;
};

// Channels from 0 to 1.
struct UnitColor {
  float red, green, blue;
};

constexpr UnitColor ToUnit(ByteColor color) {
  return {color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f};
}

constexpr int kChannelsPerPixel = 4;

constexpr int ChannelBytes(bool deep) { return deep ? 2 : 1; }

// The value of a channel that is fully on.
template <class Channel>
constexpr int kFullValue = sizeof(Channel) == 1 ? 255 : 32768;

// Calls `body` with a value of the channel type, so that a pixel loop is compiled once for each depth.
template <class Body>
void WithChannelType(bool deep, Body&& body) {
  if (deep) {
    body(uint16_t{});
  } else {
    body(uint8_t{});
  }
}

/*
 * Moves pixels between three channel orders and two depths, and derives bump maps and
 * checkerboards. The conversions all end in ConvertOverlap, which picks the channel types at run
 * time and hands each row to ConvertRow. Frames and textures take their depth from the
 * process-wide __GetDeep, so __SetDeep has to come before they are allocated and must not change
 * while they are in use. Copies start at the top left of both images and stop at the smaller width
 * and height.
 */
#include "render3d/pixels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/color.h"
#include "render3d/prismel.h"

namespace {

// For each channel of a destination pixel, the channel of the source pixel that goes there.
using ChannelOrder = std::array<int, kChannelsPerPixel>;
constexpr ChannelOrder kSameOrder = {0, 1, 2, 3};
constexpr ChannelOrder kWorldToTexture = {3, 2, 1, 0};
constexpr ChannelOrder kWorldToFrame = {1, 2, 3, 0};
constexpr ChannelOrder kFrameToWorld = {3, 0, 1, 2};

constexpr int kTextureAlpha = 3;

template <class To, class From>
To Rescale(From value) {
  // At equal depth the value passes through unclamped. Otherwise it is capped at full and rounded
  // to the nearest by the added half divisor.
  if constexpr (std::is_same_v<To, From>) return value;
  return To((std::min<int>(value, kFullValue<From>) * kFullValue<To> + kFullValue<From> / 2) /
            kFullValue<From>);
}

// Whole pixels are moved as one word: compilers turn that into a rotation or a byte swap, several at a time.
template <ChannelOrder kOrder, class To, class From>
void ConvertRow(To* to, const From* from, int width) {
  using FromWord = std::conditional_t<sizeof(From) == 1, uint32_t, uint64_t>;
  using ToWord = std::conditional_t<sizeof(To) == 1, uint32_t, uint64_t>;
  for (int x = 0; x < width; ++x) {
    // The whole pixel is read before anything is written, so `to` and `from` may be the same row.
    FromWord pixel = 0;
    std::memcpy(&pixel, from + kChannelsPerPixel * x, sizeof pixel);
    // Channel 0 is the lowest part of the word, as on little-endian machines. For 8-bit
    // kWorldToFrame, i = 0 shifts down by 8 to fetch red, and i = 3 shifts alpha up by 24.
    // Widening to ToWord comes first because the last 16-bit channel is shifted by 48.
    const auto move = [&](int i) {
      return ToWord{Rescale<To>(From(pixel >> 8 * sizeof(From) * kOrder[i]))} << 8 * sizeof(To) * i;
    };
    const ToWord converted = move(0) | move(1) | move(2) | move(3);
    std::memcpy(to + kChannelsPerPixel * x, &converted, sizeof converted);
  }
}

template <ChannelOrder kOrder>
void ConvertOverlap(const WorldView& to, const WorldView& from) {
  if (!to.pixels || !from.pixels) return;
  WithChannelType(to.deep, [&]<class To>(To) {
    WithChannelType(from.deep, [&]<class From>(From) {
      for (int y = 0; y < std::min(to.height, from.height); ++y) {
        ConvertRow<kOrder>(static_cast<To*>(to.pixels) + y * to.stride,
                           static_cast<const From*>(from.pixels) + y * from.stride,
                           std::min(to.width, from.width));
      }
    });
  });
}

WorldView Packed(uint8_t* pixels, int width, int height) {
  return {pixels, width, height, kChannelsPerPixel * width, __GetDeep() != 0};
}

template <ChannelOrder kOrder>
bool ConvertToPacked(PixelBuffer& buffer, int width, int height, const WorldView& world) {
  if (width <= 0 || height <= 0) return true;
  WorldView packed = Packed(nullptr, width, height);
  // A buffer passed in is used as it is, so it must already hold width x height pixels at the
  // current depth. If allocation fails, packed.pixels stays null, ConvertOverlap does nothing and
  // the result is false.
  if (!buffer) buffer = AllocatePixels(width, height, packed.deep);
  packed.pixels = buffer.get();
  ConvertOverlap<kOrder>(packed, world);
  return bool(buffer);
}

// In place: the pixels to the left and above count with their new values.
void SmoothInterior(uint8_t* map, int width, int height) {
  const int pitch = kChannelsPerPixel * width;
  for (int y = 1; y < height - 1; ++y) {
    uint8_t* alpha = map + y * pitch + kTextureAlpha;
    int value = *alpha;
    for (int x = 1; x < width - 1; ++x) {
      alpha += kChannelsPerPixel;
      // The pixel's own value is left out. With 255 on the right and 0 on the other sides it
      // becomes 63, and that 63 is the left neighbour of the next pixel.
      value = (value + alpha[kChannelsPerPixel] + alpha[-pitch] + alpha[pitch]) / 4;
      std::memset(alpha - kTextureAlpha, value, kChannelsPerPixel);
    }
  }
}

}  // namespace

PixelBuffer AllocatePixels(int width, int height, bool deep, int64_t maxBytes) {
  return AllocateRows<uint8_t>(height, int64_t{width} * kChannelsPerPixel * ChannelBytes(deep), maxBytes);
}

bool ConvertWorldToTexture(PixelBuffer& texture, const WorldView& world) {
  return ConvertToPacked<kWorldToTexture>(texture, world.width, world.height, world);
}

bool ConvertWorldToFrame(PixelBuffer& frame, int width, int height, const WorldView& world) {
  return ConvertToPacked<kWorldToFrame>(frame, width, height, world);
}

void ConvertFrameToWorld(const WorldView& world, uint8_t* frame) {
  // The frame is taken to be packed at exactly the world's size; another width would shear the
  // rows.
  ConvertOverlap<kFrameToWorld>(world, Packed(frame, world.width, world.height));
}

void CopyWorldPixels(const WorldView& destination, const WorldView& source) {
  ConvertOverlap<kSameOrder>(destination, source);
}

PixelBuffer MakeBumpMap(const uint8_t* texture, int width, int height) {
  PixelBuffer map = AllocatePixels(width, height, false);
  if (!map) return nullptr;
  WithChannelType(__GetDeep(), [&, bytes = map.get()]<class Channel>(Channel) {
    const auto* channels = reinterpret_cast<const Channel*>(texture);
    for (int pixel = 0; pixel < width * height; ++pixel) {
      const int alpha = kChannelsPerPixel * pixel + kTextureAlpha;
      bytes[alpha] = channels[alpha] ? 255 : 0;
    }
  });
  SmoothInterior(map.get(), width, height);
  SmoothInterior(map.get(), width, height);
  return map;
}

void FillCheckerboard(uint8_t* buffer, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, buffer += kChannelsPerPixel) {
      std::memset(buffer, (x / kCheckerSize + y / kCheckerSize) % 2 ? 255 : 0, kChannelsPerPixel);
    }
  }
}

void CopyPixelsClipped(uint8_t* destination, int width, int height, int pitch, uint8_t* source,
                       int sourceWidth, int sourceHeight, int sourcePitch) {
  // At one byte per channel, a pitch in bytes is also a stride in channels.
  CopyWorldPixels({destination, width, height, pitch, false},
                  {source, sourceWidth, sourceHeight, sourcePitch, false});
}

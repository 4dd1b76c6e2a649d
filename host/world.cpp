/*
 * Keeps the pixels of a world in one block of bytes: a guard, the rows with padding after each,
 * and another guard. All of it starts as garbage, so a stray write into a guard can be noticed
 * afterwards. PixelAt and SetPixel hide the depth and the offsets from their callers, while
 * RecordOf exposes the same memory to a plug-in.
 */
#include "host/world.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host/error.h"

namespace {

constexpr int kGuardBytes = 4096;
constexpr int kPaddingPixels = 3;
constexpr uint8_t kGarbage = 0xCD;  // As a 16-bit channel, above the full value.

int PixelBytes(const World& world) { return world.deep ? 8 : 4; }

size_t OffsetOf(const World& world, int x, int y) {
  // Checks no range. For pixels inside the world the int arithmetic can't overflow, since
  // MakeGarbageWorld limits the whole block to INT32_MAX bytes.
  return kGuardBytes + y * world.rowBytes + x * PixelBytes(world);
}

}  // namespace

World MakeGarbageWorld(Size size, bool deep) {
  World world = {size, deep};
  // 100x50 at 8 bits gives rows of 103 * 4 = 412 bytes and a total of 412 * 50 + 8192 = 28792.
  // Counted in 64 bits, so that the limit is tested before anything is narrowed.
  const int64_t rowBytes = (int64_t{size.width} + kPaddingPixels) * PixelBytes(world);
  const int64_t total = rowBytes * size.height + 2 * kGuardBytes;
  try {
    if (total > INT32_MAX) throw std::bad_alloc();
    world.bytes.assign(size_t(total), kGarbage);
  } catch (const std::bad_alloc&) {
    throw HostError("a size of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                    " doesn't fit into the 2 GB of a 32-bit process");
  }
  world.rowBytes = int(rowBytes);
  return world;
}

World MakeClearWorld(Size size, bool deep) {
  World world = MakeGarbageWorld(size, deep);
  for (int y = 0; y < size.height; ++y) {
    // Padding and guards stay garbage.
    std::memset(&world.bytes[OffsetOf(world, 0, y)], 0, size_t(size.width) * PixelBytes(world));
  }
  return world;
}

PF_EffectWorld RecordOf(const World& world) {
  PF_EffectWorld record = {};
  if (world.bytes.empty()) return record;
  record.world_flags = world.deep ? PF_WorldFlag_DEEP : 0;
  // Points into the world's own vector, so the record is good only while that buffer lives. The
  // plug-in may write through it even though the world is const here.
  record.data = reinterpret_cast<PF_Pixel*>(const_cast<uint8_t*>(&world.bytes[kGuardBytes]));
  record.rowbytes = world.rowBytes;
  record.width = world.size.width;
  record.height = world.size.height;
  return record;
}

bool AreGuardsIntact(const World& world) {
  const auto isGarbage = [](uint8_t byte) { return byte == kGarbage; };
  // Needs a world that has its buffer. The padding between rows isn't looked at.
  return std::all_of(world.bytes.begin(), world.bytes.begin() + kGuardBytes, isGarbage) &&
         std::all_of(world.bytes.end() - kGuardBytes, world.bytes.end(), isGarbage);
}

Pixel PixelAt(const World& world, int x, int y) {
  const uint8_t* at = &world.bytes[OffsetOf(world, x, y)];
  if (!world.deep) return {at[0], at[1], at[2], at[3]};
  Pixel pixel;
  std::memcpy(pixel.data(), at, sizeof pixel);
  return pixel;
}

void SetPixel(World& world, int x, int y, const Pixel& pixel) {
  uint8_t* at = &world.bytes[OffsetOf(world, x, y)];
  if (world.deep) {
    std::memcpy(at, pixel.data(), sizeof pixel);
  } else {
    // Narrows each channel to its low byte, so values must not exceed 255.
    std::ranges::copy(pixel, at);
  }
}

Size Divide(Size size, int divisor) {
  return {std::max(size.width / divisor, 1), std::max(size.height / divisor, 1)};
}

World Downsample(const World& world, int divisor) {
  if (divisor == 1 || world.bytes.empty()) return world;
  World small = MakeGarbageWorld(Divide(world.size, divisor), world.deep);
  // Smaller than the divisor only where the world itself is: 3 columns divided by 4 give one
  // pixel, averaged over 3. Of 10 columns, the last 2 are left out.
  const Size block = {std::min(divisor, world.size.width), std::min(divisor, world.size.height)};
  const int count = block.width * block.height;
  for (int y = 0; y < small.size.height; ++y) {
    for (int x = 0; x < small.size.width; ++x) {
      // Colours count by their alpha, so that transparent pixels don't tint their neighbours.
      std::array<double, 4> sum = {};
      for (int i = 0; i < count; ++i) {
        const Pixel pixel = PixelAt(world, x * divisor + i % block.width, y * divisor + i / block.width);
        sum[0] += pixel[0];
        for (int c = 1; c < 4; ++c) sum[c] += double(pixel[c]) * pixel[0];
      }
      // The colours start at 0 and stay there when the whole block is transparent, which also
      // avoids dividing by zero. An opaque pixel with red 255 beside a clear one with red 0 gives
      // alpha 128 and red 255.
      Pixel mean = {uint16_t(sum[0] / count + 0.5)};
      for (int c = 1; c < 4 && sum[0] > 0; ++c) mean[c] = uint16_t(sum[c] / sum[0] + 0.5);
      SetPixel(small, x, y, mean);
    }
  }
  return small;
}

/*
 * Checks pixel conversion between world, texture and frame layouts at 8 and 16 bits, then bump map
 * softening, the checkerboard and clipped copying. A world states its own depth, while textures
 * and frames follow the last __SetDeep call, so the tests that depend on it set it first.
 */
#include "render3d/pixels.h"

#include <gtest/gtest.h>

#include "render3d/prismel.h"

namespace {

template <class Channel>
std::vector<Channel> ChannelsOf(const PixelBuffer& buffer, int count) {
  const auto* channels = reinterpret_cast<const Channel*>(buffer.get());
  return {channels, channels + count};
}

template <class Channel>
void ExpectConversions(Channel unit) {
  const auto times = [&](std::vector<Channel> channels) {
    for (Channel& channel : channels) channel *= unit;
    return channels;
  };
  constexpr bool kDeep = sizeof(Channel) == 2;
  __SetDeep(kDeep);
  // Each row is one pixel of 4 channels plus 2 of padding marked 9, which the round trip must
  // leave alone.
  std::vector<Channel> world = times({1, 2, 3, 4, 9, 9, 5, 6, 7, 8, 9, 9});
  PixelBuffer texture;
  PixelBuffer frame;
  ASSERT_TRUE(ConvertWorldToTexture(texture, {world.data(), 1, 2, 6, kDeep}));
  ASSERT_TRUE(ConvertWorldToFrame(frame, 1, 2, {world.data(), 1, 2, 6, kDeep}));
  EXPECT_EQ(ChannelsOf<Channel>(texture, 8), times({4, 3, 2, 1, 8, 7, 6, 5}));
  EXPECT_EQ(ChannelsOf<Channel>(frame, 8), times({2, 3, 4, 1, 6, 7, 8, 5}));

  std::vector<Channel> back(12, 9 * unit);
  ConvertFrameToWorld({back.data(), 1, 2, 6, kDeep}, frame.get());
  EXPECT_EQ(back, world);
}

TEST(Pixels, ChangeTheirOrderAndLeaveThePadding) {
  ExpectConversions<uint8_t>(0x11);
  ExpectConversions<uint16_t>(0x0D01);
}

TEST(Pixels, AreReadAtTheirOwnDepthAndSize) {
  uint8_t shallow[] = {255, 0, 1, 128};
  uint16_t deep[] = {32768, 0, 129, 16448};
  PixelBuffer frame;
  PixelBuffer texture;
  __SetDeep(1);
  // 255 maps to 32768 with rounding, so 1 becomes 128.5 and then 129. The frame's second column
  // has no source and is zero.
  ConvertWorldToFrame(frame, 2, 1, {shallow, 1, 1, 4, false});
  EXPECT_EQ(ChannelsOf<uint16_t>(frame, 8), (std::vector<uint16_t>{0, 129, 16448, 32768, 0, 0, 0, 0}));
  __SetDeep(0);
  ConvertWorldToTexture(texture, {deep, 1, 1, 4, true});
  EXPECT_EQ(ChannelsOf<uint8_t>(texture, 4), (std::vector<uint8_t>{128, 1, 0, 255}));
}

TEST(BumpMap, SoftensInPlaceAndKeepsTheBorder) {
  __SetDeep(1);
  std::vector<uint16_t> texture(7 * 7 * 4);
  const auto at = [](int x, int y, int channel) { return (y * 7 + x) * 4 + channel; };
  texture[at(3, 3, 3)] = texture[at(6, 6, 3)] = 256;
  texture[at(1, 1, 0)] = 999;
  const PixelBuffer map = MakeBumpMap(reinterpret_cast<uint8_t*>(texture.data()), 7, 7);
  // Inside, all four channels share one softened value, while the corner (6, 6) keeps its channels
  // apart.
  for (int channel = 0; channel < 4; ++channel) {
    EXPECT_EQ(map[at(3, 3, channel)], 17);
    EXPECT_EQ(map[at(3, 2, channel)], 23);
    EXPECT_EQ(map[at(3, 0, channel)], 0);
    EXPECT_EQ(map[at(6, 6, channel)], channel == 3 ? 255 : 0);
  }
}

TEST(Pixels, CheckerboardAndClippedCopy) {
  std::vector<uint8_t> board(31 * 31 * 4, 7);
  FillCheckerboard(board.data(), 31, 31);
  std::vector<uint8_t> corner(3 * 3 * 4, 7);
  CopyPixelsClipped(corner.data(), 3, 3, 12, &board[(29 * 31 + 29) * 4], 2, 2, 31 * 4);
  // The copied pixels straddle a colour change between 29 and 30; the third row and column lie
  // beyond the 2 by 2 source and keep 7.
  const int expected[] = {0, 255, 7, 255, 0, 7, 7, 7, 7};
  for (size_t i = 0; i < corner.size(); ++i) EXPECT_EQ(corner[i], expected[i / 4]) << i;
}

}  // namespace

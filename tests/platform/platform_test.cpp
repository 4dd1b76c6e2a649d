/*
 * Checks that AllocateRows refuses sizes it can't serve, before it takes any pages, and that
 * Truncate has an answer for every number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/numbers.h"
#include "platform/pages.h"
#include "tests/support/ledger.h"

TEST(Pages, SizesThatWouldWrapNeverReachTheAllocator) {
  OpenLedger();
  EXPECT_FALSE(AllocateRows<uint32_t>(32769, 32769));  // 262 KB in 32 bits.
  EXPECT_FALSE(AllocateRows<uint8_t>(int64_t{1} << 40, int64_t{1} << 40));
  // The product, 9, would look like a good size.
  EXPECT_FALSE(AllocateRows<uint8_t>(-3, -3));
  EXPECT_FALSE(AllocateRows<uint8_t>(0, 5));
  EXPECT_FALSE(AllocateRows<uint16_t>(10, 10, 199));
  EXPECT_EQ(gLedger.pagesTaken, 0);

  // 200 bytes is just what 10 by 10 needs. The temporary is freed as the statement ends, so no
  // pages stay out.
  EXPECT_EQ(AllocateRows<uint16_t>(10, 10, 200)[99], 0);
  EXPECT_EQ(gLedger.largestBytes, 200u);
  EXPECT_EQ(gLedger.pagesOut, 0);
}

TEST(Truncate, TakesAnyNumber) {
  EXPECT_EQ(Truncate(-2.9), -2);
  EXPECT_EQ(Truncate(NAN), 0);
  EXPECT_GT(Truncate(1e30) + Truncate(INFINITY), 1'000'000'000);
  EXPECT_EQ(Truncate(-1e30), -Truncate(1e30));
  EXPECT_EQ(Truncate<int64_t>(1.2e10), 12'000'000'000);
}

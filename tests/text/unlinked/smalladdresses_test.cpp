/*
 * Checks that addrsane accepts 0 to 2^30 - 1, that addrseal stops at a number beyond it, and that
 * addrvalu passes a larger one through.
 */
#include "text/unlinked/smalladdresses.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(SmallAddresses, Range) {
    EXPECT_FALSE(addrsane(-1));
    EXPECT_TRUE(addrsane(0));
    EXPECT_TRUE(addrsane((1 << 30) - 1));
    EXPECT_FALSE(addrsane(1 << 30));
    EXPECT_FALSE(addrsane(INT32_MIN));
    EXPECT_EQ(addrvalu(4000000000u), 4000000000u);
    EXPECT_DEATH(addrseal(1 << 30), "addrsane\\(u\\)");
}

}  // namespace

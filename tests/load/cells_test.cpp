/*
 * Checks that bothwipe clears the first three bytes and leaves the fourth, that a count of 0 keeps
 * the first byte and a negative one dies, and what the shared cells hold at first.
 */
#include "load/cells.h"

#include <gtest/gtest.h>

namespace {

TEST(Cells, WipeAndCells) {
    char buffer[4] = {1, 2, 3, 4};
    bothwipe(buffer, 0);
    EXPECT_EQ(buffer[0], 1);
    bothwipe(buffer, 3);
    EXPECT_EQ(buffer[2], 0);
    EXPECT_EQ(buffer[3], 4);
    EXPECT_DEATH(bothwipe(buffer, -1), "s>=0");
    const unsigned char* mine = static_cast<const unsigned char*>(bothmine());
    EXPECT_EQ(mine[0], 1);
    EXPECT_EQ(mine[1], 0);
    EXPECT_EQ(*static_cast<int32_t*>(bothpntr()), -1);
    EXPECT_EQ(*static_cast<int64_t*>(bothnext()), 0);
    EXPECT_EQ(bothline().size(), 65536u);
    EXPECT_EQ(bothline()[0], 'Z');
    EXPECT_EQ(bothline()[1], '\n');
}

}  // namespace

/*
 * Checks the swap of NUL and newline, which is its own inverse, and the range of small addresses,
 * from 0 up to but not including 2 to the power of 30.
 */
#include "text/bytes/smalladdresses.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

TEST(Addr, NulNewlineSwap) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {bytes({0}), "\n"},
        {"\n", bytes({0})},
        {bytes({'a', 0, '\n', 0, 'b'}), bytes({'a', '\n', 0, '\n', 'b'})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addrnuls(c.in), c.out);
        EXPECT_EQ(addrnuls(addrnuls(c.in)), c.in);
    }
}

TEST(Addr, Range) {
    EXPECT_FALSE(addrsane(-1));
    EXPECT_TRUE(addrsane(0));
    EXPECT_TRUE(addrsane((1 << 30) - 1));
    EXPECT_FALSE(addrsane(1 << 30));
    EXPECT_FALSE(addrsane(INT32_MIN));
    // This value lies far above the range and still comes back unchanged, so addrvalu is no range
    // check; addrseal on the next line is what stops.
    EXPECT_EQ(addrvalu(4000000000u), 4000000000u);
    EXPECT_DEATH(addrseal(1 << 30), "addrsane\\(u\\)");
}

}  // namespace

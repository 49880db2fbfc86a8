/*
 * Checks the mapping between signed integers and positive codes in both directions, including
 * saturation at the ends.
 */
#include "numbers/unlinked/integercodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IntegerCodes, Codes) {
    struct Case {
        // From zero up the code is 2z + 3, below zero it is 2 - 2z: 3 gives 9 and -3 gives 8.
        int64_t z, code;
    } cases[] = {{-3, 8}, {-2, 6}, {-1, 4}, {0, 3}, {1, 5}, {2, 7}, {3, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(troiturn(c.z), c.code) << c.z;
        EXPECT_EQ(troivalu(c.code), c.z) << c.code;
    }
    // The step is taken on the integer, not the code: 4 stands for -1, whose successor 0 has code
    // 3.
    EXPECT_EQ(troisucc(4), 3);
    EXPECT_EQ(troisubt(3), 4);
    // The ends of the range round-trip; beyond them the code is the end's.
    EXPECT_EQ(troiturn(troimost), INT64_MAX);
    EXPECT_EQ(troiturn(-troimost), INT64_MAX - 1);
    EXPECT_EQ(troivalu(troiturn(troimost)), troimost);
    EXPECT_EQ(troivalu(troiturn(-troimost)), -troimost);
    EXPECT_EQ(troiturn(INT64_MAX), INT64_MAX);
    EXPECT_EQ(troiturn(INT64_MIN), INT64_MAX - 1);
    EXPECT_EQ(troivalu(INT64_MIN), int64_t(1) + (int64_t(1) << 62));
    EXPECT_EQ(troivalu(INT64_MIN + 1), -(int64_t(1) << 62));
    EXPECT_TRUE(troisane("a"));
    EXPECT_FALSE(troisane(""));
    EXPECT_FALSE(troisane(std::string("a\0", 2)));
    EXPECT_DEATH(troiseal(""), "troisane\\(t\\)");
}

}  // namespace

#include "numbers/pairing.h"

#include <gtest/gtest.h>

namespace {

TEST(Pairing, PairsAndNames) {
    uint64_t pairs[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {2, 0}, {1, 2}, {2, 1}, {2, 2}};
    for (uint64_t p = 1; p <= 9; ++p) {
        EXPECT_EQ(twinpair(pairs[p - 1][0], pairs[p - 1][1]), p);
        EXPECT_EQ(twinprim(p), pairs[p - 1][0]);
        EXPECT_EQ(twinrest(p), pairs[p - 1][1]);
    }
    EXPECT_EQ(twinpair(25, 25), 676u);
    const char* names[] = {"[]", "[[]]", "[[][]]", "[[[]]]", "[[[]][]]", "[[][][]]", "[[[][]]]"};
    for (uint64_t p = 0; p < 7; ++p) EXPECT_EQ(twinname(p), names[p]);
    EXPECT_FALSE(twinname(676).empty());
    EXPECT_DEATH(twinname(677), "p<677");
    uint64_t roots[][2] = {{0, 0}, {3, 1}, {4, 2}, {8, 2}, {9, 3}};
    for (auto& r : roots) EXPECT_EQ(twinroot(r[0]), r[1]);
    EXPECT_TRUE(lowrlone("a"));
    EXPECT_TRUE(lowrlone("z"));
    for (const char* s : {"", "ab", "_", "A"}) EXPECT_FALSE(lowrlone(s)) << s;
}

}  // namespace

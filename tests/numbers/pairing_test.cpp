/*
 * Tests of a numbering of pairs of naturals that starts at 1 and leaves 0 for the empty value, so
 * that every number is also a binary tree. Tables fix the native 64-bit pairing, which then serves
 * as the yardstick for the unbounded one.
 */
#include "numbers/pairing.h"

#include <gtest/gtest.h>

#include <utility>

#include "numbers/naturals.h"

namespace {

TEST(Pairing, PairsAndNames) {
    // Pairs run in shells by their larger member m, filling m^2 + 1 to (m + 1)^2, so (25, 25) is
    // 26^2 = 676.
    uint64_t pairs[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {2, 0}, {1, 2}, {2, 1}, {2, 2}};
    for (uint64_t p = 1; p <= 9; ++p) {
        EXPECT_EQ(twinpair(pairs[p - 1][0], pairs[p - 1][1]), p);
        EXPECT_EQ(twinprim(p), pairs[p - 1][0]);
        EXPECT_EQ(twinrest(p), pairs[p - 1][1]);
    }
    EXPECT_EQ(twinpair(25, 25), 676u);
    // A name is a list with the first member as head and the second as tail: 2 = (0, 1) puts "[]"
    // in front of the items of 1.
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

// Takes the bytes in memory order, which is lowest first only on a little-endian machine.
BigNatural word(uint64_t n) { return strntrim(std::string(reinterpret_cast<const char*>(&n), 8)); }

// The unbounded pairing agrees with the native one and inverts itself, also
// past 64 bits.
TEST(Pairing, UnboundedPairs) {
    for (uint64_t a = 0; a < 30; ++a) {
        for (uint64_t b = 0; b < 30; ++b) {
            BigNatural p = twospair(word(a), word(b));
            ASSERT_EQ(p, word(twinpair(a, b))) << a << " " << b;
            EXPECT_EQ(twosprim(p), word(a));
            EXPECT_EQ(twosrest(p), word(b));
        }
    }
    BigNatural big = word(~uint64_t(0));
    for (auto [a, b] : {std::pair{big, word(5)}, std::pair{word(5), big}, std::pair{big, big}}) {
        BigNatural p = twospair(a, b);
        EXPECT_EQ(twosprim(p), a);
        EXPECT_EQ(twosrest(p), b);
    }
}

TEST(Pairing, DataTrees) {
    EXPECT_EQ(twostree("").u(), "[]");
    Term one = twostree(word(1));
    ASSERT_TRUE(one.p());
    EXPECT_EQ(one.q().u(), "[]");
    EXPECT_EQ(one.r().u(), "[]");
    Term eight = twostree(word(8));  // P(2, 1): the trees of 2 = P(0, 1) and 1
    EXPECT_TRUE(eight.q().p() && eight.q().q().u() == "[]" && eight.q().r().p());
    EXPECT_TRUE(eight.r().p() && eight.r().q().u() == "[]");
}

}  // namespace

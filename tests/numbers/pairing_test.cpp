#include "numbers/pairing.h"

#include <gtest/gtest.h>

#include <string>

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

BigNatural natural(uint64_t v) {
    BigNatural n;
    for (; v != 0; v >>= 8) n.push_back(char(v & 0xFF));
    return n;
}

uint64_t native(const BigNatural& n) {
    uint64_t v = 0;
    for (size_t i = n.size(); i-- > 0;) v = v << 8 | static_cast<unsigned char>(n[i]);
    return v;
}

// The tree's natural again, through the native pairing.
uint64_t treevalue(const Term& t) {
    if (t.o()) return 0;
    return twinpair(treevalue(t.q()), treevalue(t.r()));
}

// The unbounded pairing agrees with the native one, and a data tree reads
// back as its natural.
TEST(Pairing, UnboundedPairsAndTrees) {
    for (uint64_t p = 1; p < 2000; ++p) {
        EXPECT_EQ(native(twosprim(natural(p))), twinprim(p)) << p;
        EXPECT_EQ(native(twosrest(natural(p))), twinrest(p)) << p;
        EXPECT_EQ(native(twospair(natural(twinprim(p)), natural(twinrest(p)))), p) << p;
    }
    EXPECT_EQ(twostree(BigNatural()).u(), "[]");
    EXPECT_EQ(twostree(natural(1)).q().u(), "[]");
    for (uint64_t n : {2u, 9u, 676u, 123456u, 4000000000u}) EXPECT_EQ(treevalue(twostree(natural(n))), n) << n;
    BigNatural big(64, '\xFF');
    EXPECT_TRUE(strnsame(twospair(twosprim(big), twosrest(big)), big));
}

}  // namespace

/*
 * Tests of doubles kept as term leaves: a blank, then the eight bytes of the IEEE 754 image,
 * lowest byte first. Values go from a word or a double into the leaf and back, and the bit, text
 * and tree checks number that image alike, with the fraction in bits 0 to 51, the exponent in 52
 * to 62 and the sign in 63. Checks on NaNs and signed zeros compare images, since a NaN is unequal
 * to itself and -0.0 equals 0.0.
 */
#include "numbers/reals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "numbers/bitstrings.h"

namespace {

// Takes a list because a plain literal would end at its first zero byte.
std::string bytes(std::initializer_list<int> list) {
    std::string out;
    for (int b : list) out.push_back(char(b));
    return out;
}

// The leaves of a bit tree left to right, "1" for K and "0" for H, with
// every inner node checked to be ((V l) r).
std::string treebits(const Term& t) {
    if (t.o()) {
        EXPECT_TRUE(t.t() == 'K' || t.t() == 'H') << t.u();
        return t.t() == 'K' ? "1" : "0";
    }
    EXPECT_EQ(t.q().q().u(), "V");
    return treebits(t.q().r()) + treebits(t.r());
}

// The left subtree is the r() of q(), so the V adds no level of its own.
size_t treedepth(const Term& t) { return t.o() ? 0 : 1 + std::max(treedepth(t.q().r()), treedepth(t.r())); }

const double inf = std::numeric_limits<double>::infinity();
const double largest = std::numeric_limits<double>::max();

TEST(Reals, LeafFormat) {
    Term one = realwrap(1.0);
    EXPECT_EQ(one.u(), bytes({' ', 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(truereal(one), 1.0);
    EXPECT_EQ(truezero().u(), std::string(" ") + std::string(8, '\0'));
    EXPECT_EQ(trueword(truenans()), 0x7FF9000000000000ull);
    EXPECT_TRUE(realrare(truereal(truenans())));
    EXPECT_EQ(truepack(-2.5).u(), realwrap(-2.5).u());
    EXPECT_EQ(realbyte(1.0), one.u().substr(1));
}

// Every image comes back bit for bit: signalling and quiet NaNs with their
// payloads, both zeros, the infinities and a subnormal.
TEST(Reals, ImagesSurviveTheLeaf) {
    const uint64_t images[] = {0,
                               0x8000000000000000ull,
                               0x7FF0000000000001ull,
                               0xFFF4000000000ABCull,
                               0x7FF8000000000000ull,
                               0x7FF0000000000000ull,
                               1,
                               0x3FF0000000000000ull,
                               0x00FF00FF00FF00FFull};
    for (uint64_t w : images) {
        EXPECT_EQ(trueword(truemake(w)), w) << std::hex << w;
        EXPECT_EQ(realxray(truereal(realwrap(wordreal(w)))), w) << std::hex << w;
        EXPECT_EQ(trueword(realwrap(wordreal(w))), w) << std::hex << w;
    }
}

TEST(Reals, ShapeTest) {
    EXPECT_TRUE(truesane(realwrap(3.0)));
    EXPECT_TRUE(truesane(truezero()));
    EXPECT_TRUE(truesane(truenans()));
    EXPECT_FALSE(truesane(selfmate(realwrap(1.0), realwrap(1.0))));
    EXPECT_FALSE(truesane(Term("0")));
    EXPECT_FALSE(truesane(Term("[1.0]")));
    // truereal insists on the shape, while trueword also reads shorter and longer leaves.
    EXPECT_DEATH(truereal(Term("5")), "truesane\\(p\\)");
}

// A blank leaf too short for a real reads only the bytes it has.
TEST(Reals, ShortLeavesReadOnlyTheirBytes) {
    EXPECT_EQ(trueword(Term(" ")), 0u);
    // Missing high bytes count as zero, so 01 02 is 0x0201.
    EXPECT_EQ(trueword(Term(std::string(" \x01\x02", 3))), 0x0201u);
    EXPECT_EQ(trueword(Term(std::string(" \x01\x02\0", 4))), 0x0201u);
    // Bytes past the ninth are no part of the image.
    EXPECT_EQ(trueword(Term(std::string(" \x01\0\0\0\0\0\0\0\x7F", 10))), 1u);
    EXPECT_EQ(treebits(truetree(Term(" "))), std::string(64, '0'));
}

// The fields are raw: the exponent of 1.0 is the biased 1023, and 1.5 sets only the top fraction
// bit, 51. Outside its range realpeek answers false, where realmbit dies. Both zeros fail
// realsome, but only -0.0 is rare.
TEST(Reals, FieldsAndTests) {
    EXPECT_EQ(realmexp(1.0), 1023);
    EXPECT_EQ(realmtsa(1.5), uint64_t(1) << 51);
    EXPECT_TRUE(realmbit(51, 1.5));
    EXPECT_FALSE(realmbit(50, 1.5));
    EXPECT_TRUE(realpeek(63, -1.0));
    EXPECT_FALSE(realpeek(64, -1.0));
    EXPECT_FALSE(realpeek(-1, -1.0));
    EXPECT_TRUE(realsign(0.0));
    EXPECT_FALSE(realsign(-0.0));
    EXPECT_TRUE(realless(-0.0));
    EXPECT_TRUE(realrnil(0.0));
    EXPECT_FALSE(realrnil(-0.0));
    struct {
        double x;
        bool rare, some;
    } cases[] = {
        {0.0, false, false}, {-0.0, true, false}, {inf, true, true},      {-inf, true, true},
        {std::nan(""), true, true}, {1.0, false, true}, {-largest, false, true}, {wordreal(1), false, true},
    };
    for (auto& c : cases) {
        EXPECT_EQ(realrare(c.x), c.rare) << c.x;
        EXPECT_EQ(realsane(c.x), !c.rare) << c.x;
        EXPECT_EQ(realsome(c.x), c.some) << c.x;
    }
    EXPECT_DEATH(realmbit(52, 1.0), "q<52");
    EXPECT_DEATH(realmbit(-1, 1.0), "q>=0");
}

// The rung is the power of two of the highest bit, whatever the sign: 0.75 is 1.5 * 2^-1, so -1. A
// subnormal has no implied leading one, so its highest fraction bit decides, from 2^-1023 for bit
// 51 down to 2^-1074 for bit 0. Both zeros die, but -0.0 already at the earlier check for being
// sane.
TEST(Reals, HighestBit) {
    struct {
        double x;
        int64_t rung;
    } cases[] = {
        {1.0, 0}, {0.75, -1}, {-3.0, 1}, {wordreal(uint64_t(1) << 51), -1023}, {wordreal(1), -1074}, {largest, 1023},
    };
    for (auto& c : cases) EXPECT_EQ(realrung(c.x), c.rung) << c.x;
    EXPECT_DEATH(realrung(0.0), "realsome\\(p\\)");
    EXPECT_DEATH(realrung(-0.0), "realsane\\(p\\)");
    EXPECT_DEATH(realrung(inf), "realsane\\(p\\)");
}

TEST(Reals, SettingBits) {
    EXPECT_EQ(realxray(realwrit(-1, true, 0.0)), 0x8000000000000000ull);
    EXPECT_EQ(realwrit(-64, true, 0.0), wordreal(1));
    EXPECT_EQ(realseti(0, true, 0.0), wordreal(1));
    EXPECT_EQ(realseti(63, false, -2.0), 2.0);
    EXPECT_EQ(realsete(0, false, 1.0), 0.5);
    EXPECT_EQ(realsetx(2047, 1.0), inf);
    EXPECT_EQ(realxray(realsetx(0, 1.0)), 0u);
    EXPECT_EQ(realsetx(1025, 3.0), 6.0);
    // A NaN payload bit set and cleared leaves the rest of the image alone.
    double nan = wordreal(0x7FF0000000000001ull);
    EXPECT_EQ(realxray(realseti(40, true, nan)), 0x7FF0010000000001ull);
    EXPECT_DEATH(realwrit(64, true, 0.0), "a<64");
    EXPECT_DEATH(realwrit(-65, true, 0.0), "a>=0");
    EXPECT_DEATH(realseti(64, true, 0.0), "a<64");
    EXPECT_DEATH(realsetx(2048, 1.0), "q<2048");
    EXPECT_DEATH(realsetx(-1, 1.0), "q>=0");
}

TEST(Reals, Texts) {
    // Each field is printed lowest bit first, so the exponent 1023 reads as ten ones and then a
    // zero.
    EXPECT_EQ(realbins(1.0), std::string(52, '0') + " " + "1111111111" + "0" + " " + "0");
    EXPECT_EQ(realbins(-0.0), std::string(52, '0') + " " + std::string(11, '0') + " 1");
    EXPECT_EQ(realdisp(1.0), "1.000000e+00");
    EXPECT_EQ(realdisp(-1234.5), "-1.234500e+03");
    EXPECT_EQ(truetext(realwrap(1.0)).u(), "[1.000000e+00]");
    EXPECT_EQ(truetext(realwrap(1.5)).u(), "[1.500000e+00]");
    // The spelling of the specials is the C library's.
    char nan[99];
    std::snprintf(nan, sizeof nan, "%e", truereal(truenans()));
    EXPECT_EQ(truetext(truenans()).u(), "[" + std::string(nan) + "]");
    EXPECT_EQ(realxray(realtest()), 0x8010040202041089ull);
}

TEST(Reals, TestPatternOnStandardOutput) {
    double t = realtest();
    testing::internal::CaptureStdout();
    realtext();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, realbins(t) + "\n" + realbins(2 * t) + "\n" + realbins(3 * t) + "\n");
    std::string first = realbins(t);
    // The set bits lie 3, 4, 5 and so on up to 11 places apart. The blanks between the fields
    // shift the later ones, so bit 52 is at position 53 and bit 63 at 65.
    for (int i : {0, 3, 7, 12, 18, 25, 33, 42}) EXPECT_EQ(first[size_t(i)], '1') << i;
    EXPECT_EQ(first[53], '1');
    EXPECT_EQ(first[65], '1');
}

TEST(Reals, BitTree) {
    struct {
        uint64_t image;
    } cases[] = {{0}, {0x3FF0000000000000ull}, {0x8010040202041089ull}, {~uint64_t(0)}, {0x7FF9000000000000ull}};
    for (auto& c : cases) {
        Term tree = truetree(truemake(c.image));
        std::string bits = treebits(tree);
        std::string want;
        for (int i = 0; i < 64; ++i) want += wordgetb(i, c.image) ? '1' : '0';
        EXPECT_EQ(bits, want) << std::hex << c.image;
        // With 64 leaves, a depth of 6 means that every leaf lies at the same level.
        EXPECT_EQ(treedepth(tree), 6u);
    }
    // 1.0: K exactly at bits 52 to 61; the sign, rightmost, is H.
    std::string one = treebits(truetree(realwrap(1.0)));
    EXPECT_EQ(one, std::string(52, '0') + std::string(10, '1') + "00");
    // One K, one H and one V leaf serve the whole tree.
    Term tree = truetree(realwrap(1.0));
    EXPECT_EQ(tree.q().q().n, tree.r().q().q().n);
    Term lowest = tree;
    while (lowest.p()) lowest = lowest.q().r();
    // Compares the leaves of bits 0 and 1, both H in 1.0.
    EXPECT_EQ(lowest.n, tree.q().r().q().r().q().r().q().r().q().r().r().n);
}

}  // namespace

/*
 * Checks the reading of bytes, 64-bit words and doubles out of binary trees. A byte tree has eight
 * leaves under cells headed V, and a word tree has eight byte trees in the same shape; both run
 * from the lowest part to the highest. The helpers build trees from numbers, the functions under
 * test read them back, and doubles are compared by their bit images. The tests of the two shapes
 * exclude each other, and each seal stops on the other shape.
 */
#include "text/values/wordtrees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "numbers/bitstrings.h"
#include "numbers/reals.h"
#include "tests/text/trees.h"

namespace {

using trees::bytetree;
using trees::image;
using trees::octo;
using trees::wordtree;

TEST(WordTrees, ByteShapes) {
    Term one = bytetree("V", 1, "K", "H");
    // The last leaf begins with I, which is neither of the two bit letters, so one bad leaf spoils
    // the byte tree.
    Term bits[8] = {Term("K"), Term("H"), Term("H"), Term("H"), Term("H"), Term("H"), Term("H"), Term("I")};
    // Only the first byte of a leaf counts: "Kx" is a 1 and "Hy" is a 0.
    Term keys[8] = {Term("Kx"), Term("H"), Term("H"), Term("K"), Term("H"), Term("H"), Term("H"), Term("Hy")};
    Term jcell = trees::cell("V", trees::cell("J", bytetree("V", 0, "K", "H").q().r(), Term("K")), Term("K"));
    struct Case {
        const char* what;
        Term term;
        bool sane;
    } cases[] = {
        {"byte 1", one, true},
        {"leaves read by their first byte", octo("V", keys), true},
        {"one leaf I", octo("V", bits), false},
        {"one cell headed J", octo("J", {Term("K"), Term("H"), Term("H"), Term("H"), Term("H"), Term("H"), Term("H"), Term("H")}), false},
        {"a J cell inside", jcell, false},
        {"a leaf", Term("V"), false},
        {"a pair of leaves", selfmate(Term("V"), Term("K")), false},
        {"a word tree", wordtree(1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(resssane(c.term), c.sane) << c.what;
    EXPECT_EQ(ressbyte(one), 1);
    // The leaves that begin with K stand at positions 0 and 3, worth 1 and 8; the last leaf adds
    // nothing.
    EXPECT_EQ(ressbyte(octo("V", keys)), 1 + 8 + 0);
    EXPECT_FALSE(restsane(one));
    EXPECT_TRUE(restsane(wordtree(1)));
}

TEST(WordTrees, EveryByte) {
    // ASSERT ends the loop at the first wrong byte instead of reporting up to 256 failures.
    for (int c = 0; c < 256; ++c) {
        Term tree = bytetree("V", static_cast<unsigned char>(c), "K", "H");
        ASSERT_EQ(ressbyte(tree), c);
        ASSERT_EQ(resscstr(tree), std::string(1, char(c)));
    }
}

TEST(WordTrees, Words) {
    // The image of 1.0 has its high bytes 3F F0 last, as the low byte comes first. The explicit
    // length 8 is needed because the literal starts with NUL bytes.
    EXPECT_EQ(restcstr(wordtree(0x3FF0000000000000)), std::string("\0\0\0\0\0\0\xF0\x3F", 8));
    EXPECT_EQ(restword(wordtree(0x3FF0000000000000)), image(1.0));
    EXPECT_EQ(restreal(wordtree(0x3FF0000000000000)), 1.0);
    Term low = bytetree("V", 0, "K", "H"), high = bytetree("V", 255, "K", "H");
    Term zeros = octo("V", {low, low, low, low, low, low, low, low});
    Term ones = octo("V", {high, high, high, high, high, high, high, high});
    // Comparing images tells 0.0 from -0.0, which compare equal as doubles.
    EXPECT_EQ(image(restreal(zeros)), image(0.0));
    EXPECT_EQ(restword(ones), UINT64_MAX);
    EXPECT_TRUE(std::isnan(restreal(ones)));
    // A NaN differs from itself under ==, so its bits are compared instead.
    EXPECT_EQ(image(restreal(ones)), UINT64_MAX);
    // A word tree with one byte tree gone wrong is no word tree.
    Term bad = octo("V", {low, low, low, low, low, low, low, bytetree("V", 1, "I", "H")});
    // Seven good byte trees are not enough; the test also looks into the last one.
    EXPECT_FALSE(restsane(bad));
}

// Words and doubles through their trees and back, bit for bit.
TEST(WordTrees, RoundTrips) {
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 random(18);
    for (int i = 0; i < 1000; ++i) {
        uint64_t w = random();
        ASSERT_EQ(restword(wordtree(w)), w);
    }
    double specials[] = {-0.0,
                         0.0,
                         std::numeric_limits<double>::quiet_NaN(),
                         -std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::signaling_NaN(),
                         std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::max(),
                         -1.5};
    // All of these go through their images, since == would fail for the NaNs and would miss a lost
    // sign on zero.
    for (double d : specials) EXPECT_EQ(image(restreal(wordtree(image(d)))), image(d)) << d;
    // The exponent is all ones, the top fraction bit is clear and the rest is not zero: a
    // signaling NaN whose payload must come back unchanged. Arithmetic on the way could turn it
    // into a quiet one.
    uint64_t payload = 0x7FF0000000000000 | 0x000DEADBEEF1234;
    EXPECT_EQ(image(restreal(wordtree(payload))), payload);
    for (int i = 0; i < 1000; ++i) {
        uint64_t w = random();
        ASSERT_EQ(image(restreal(wordtree(w))), w);
    }
}

// The tree a real unfolds to when applied reads back as that real.
TEST(WordTrees, TreesOfReals) {
    const uint64_t edges[] = {0, uint64_t(1) << 63, 0x7FF8000000000001, UINT64_MAX};
    std::mt19937_64 random(3108);
    for (int i = 0; i < 1000; ++i) {
        // The first four rounds take the edge words: zero, the sign bit alone, a NaN with a
        // payload, and all ones. The other rounds are random.
        uint64_t w = i < 4 ? edges[i] : random();
        Term tree = truetree(truemake(w));
        ASSERT_TRUE(restsane(tree)) << w;
        ASSERT_EQ(image(restreal(tree)), w);
        // The bytes of the tree must also agree with realbyte, which reaches them from the real
        // without a tree.
        ASSERT_EQ(restcstr(tree), realbyte(wordreal(w)));
    }
}

TEST(WordTreesDeath, Seals) {
    // The reader checks its argument with the same condition as the seal, so both stop with the
    // same text.
    EXPECT_DEATH(ressbyte(Term("K")), "resssane\\(a\\)");
    EXPECT_DEATH(ressseal(wordtree(0)), "resssane\\(a\\)");
    EXPECT_DEATH(restseal(bytetree("V", 0, "K", "H")), "restsane\\(a\\)");
}

}  // namespace

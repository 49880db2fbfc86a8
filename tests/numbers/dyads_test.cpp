/*
 * Checks signed binary fractions, called dyads, in three forms: digit strings, leaf texts and bit
 * lists. Bit 0 of a digit string is set for values from zero up, and the magnitude follows in the
 * layout described in dyadhelp.h; a string without a set bit is the undefined value. If D is the
 * digit string as a number, a leaf is "00" for D = 0 and otherwise "00" followed by the text of D.
 * The tests pin this mapping first, then signs, shapes and arithmetic on it, and last compare
 * random values with exact integers.
 */
#include "numbers/dyads.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "term/graph/kinds.h"
#include "tests/numbers/dyadhelp.h"
#include "tests/term/fixture.h"
#include "tests/text/helpers.h"

namespace {

using dyadhelp::i128;
using fixture::mk;

// Signed values are checked as integers scaled by 2^scale.
constexpr int scale = 56;

// The digits of v / 2^scale, written directly through the layout.
DyadicDigits fromscaled(i128 v) {
    // The sign is settled before any digit is written: rakezero holds the set sign bit, the empty
    // string a clear one. Zero must take the first branch, because a clear sign without digits
    // would be the undefined value.
    DyadicDigits d = v >= 0 ? rakezero() : DyadicDigits();
    i128 m = v >= 0 ? v : -v;
    // Bit k of the scaled magnitude weighs 2^(k - scale), so the lowest one is written at exponent
    // -56.
    for (int k = 0; m != 0; ++k, m >>= 1)
        if (m & 1) ratlwrit(k - scale, true, d);
    return d;
}

// Reads digits back as the inverse of fromscaled and fails the test for an exponent outside
// -56..64. The undefined value comes out as 0 here, just like zero, so the cases that must tell
// them apart compare leaf texts.
i128 toscaled(std::string_view d) {
    i128 v = dyadhelp::scaled(d, scale, 120 - scale);
    return ratlsign(d) ? v : -v;
}

TEST(Dyads, LeafTexts) {
    struct Case {
        DyadicDigits d;
        std::string leaf;
    } cases[] = {
        {"", "00"},          {bytes({0x01}), "000"},   {bytes({0x03}), "0000"}, {bytes({0x09}), "0002"},
        {bytes({0x0B}), "00001"}, {bytes({0x89}), "00034"}, {bytes({0x02}), "001"},  {bytes({0x0A}), "005"},
        {bytes({0x0C}), "006"},   {bytes({0x05}), "0001"},  {bytes({0x04}), "002"},  {bytes({0x07}), "00000"},
        {bytes({0x11}), "0004"},
    };
    // Take {0x89}: bits 0, 3 and 7 are a set sign, 2 and 8, which makes 10. D is 137 = 2 * 68 + 1,
    // the text "034", and the leaf is "00034".
    for (const Case& c : cases) {
        EXPECT_EQ(ratldyad(c.d).u(), c.leaf);
        EXPECT_EQ(dyadrake(Term(c.leaf)), c.d) << c.leaf;
        // Zero bytes at the end add no digits, so they must not change the leaf.
        EXPECT_EQ(ratldyad(c.d + std::string(2, '\0')).u(), c.leaf);
    }
    EXPECT_EQ(ratldyad(bytes({0, 0})).u(), "00");
}

TEST(Dyads, SignedViews) {
    // Four strings cover the kinds of value: zero is the sign bit alone, undef has no bit, and one
    // and minus share the digit at position 1 and differ in the sign.
    DyadicDigits zero = rakezero(), undef, one = bytes({0x03}), minus = bytes({0x02});
    EXPECT_TRUE(ratlnans(undef));
    EXPECT_TRUE(ratlnans(bytes({0, 0})));
    EXPECT_FALSE(ratlnans(zero));
    EXPECT_TRUE(ratlnill(zero));
    EXPECT_TRUE(ratlnill(bytes({1, 0})));
    EXPECT_FALSE(ratlnill(undef));
    EXPECT_FALSE(ratlnill(one));
    EXPECT_TRUE(ratlsign(zero));
    EXPECT_FALSE(ratlsign(undef));
    EXPECT_FALSE(ratlsign(minus));
    // The magnitude of the undefined value is zero, whereas setting a sign on it, two lines of
    // checks further down, leaves it undefined.
    EXPECT_EQ(ratlposi(undef), zero);
    EXPECT_EQ(ratlposi(minus), one);
    EXPECT_EQ(ratlmark(false, zero), zero);
    EXPECT_EQ(ratlmark(true, undef), undef);
    EXPECT_EQ(ratlmark(false, one), minus);
    EXPECT_EQ(ratlflop(one), minus);
    EXPECT_EQ(ratlflop(minus), one);
    // Negation keeps zero and the undefined value as they are.
    EXPECT_EQ(ratlflop(zero), zero);
    EXPECT_EQ(ratlflop(undef), undef);
}

TEST(Dyads, ShapeTest) {
    struct Case {
        Term t;
        bool sane;
    } cases[] = {
        {Term("00"), true},
        {Term("000"), true},
        {Term("0002"), true},
        {Term("00x"), true},
        {mk("J K 0"), true},
        {mk("J K (J K K)"), true},
        {mk("J K (J K foo)"), true},
        {Term("0"), false},
        {Term("05"), false},
        {Term("K"), false},
        {Term(""), false},
        {mk("J H 0"), false},
        {mk("J K 5"), false},
        {mk("J K (J H K)"), false},
        {mk("J K (J K)"), false},
        {Term("J")(Term("K")), false},
    };
    // The first two bits must both be set, as two cells, as a cell over a leaf that starts with 0,
    // or as a leaf that starts with "00". What follows is not examined, so a cell pair over foo
    // passes.
    for (const Case& c : cases) {
        EXPECT_EQ(dyadsane(c.t), c.sane) << c.t.u();
        EXPECT_EQ(sematype(c.t) == kinddyad, c.sane) << c.t.u();  // the builtins' guard
    }
    EXPECT_DEATH(dyadseal(Term("05")), "dyadsane\\(p\\)");
    EXPECT_DEATH(dyadplus(Term("0000"), Term("5")), "dyadsane\\(p\\)");
}

// Texts that pass the shape test but hold no number read as the undefined
// dyad, whatever is asked of them.
TEST(Dyads, MalformedReadsUndefined) {
    for (const char* text : {"00x", "000x", "00 ", "0000\x7f"}) {
        EXPECT_EQ(dyadrake(Term(text)), "") << text;
        EXPECT_EQ(dyadplus(Term(text), Term("0000")).u(), "00");
        EXPECT_EQ(dyadflop(Term(text)).u(), "00");
        EXPECT_FALSE(dyadsnap(Term(text)));
    }
    // The literal is split after \0 because "\01" would be a single octal escape. The explicit
    // length of 6 carries the NUL and the byte after it into the term.
    EXPECT_EQ(dyadrake(Term(std::string("0000\0" "1", 6))), "");
}

// A list reads as the leaf with the same bits; results are always leaves.
TEST(Dyads, ListOperands) {
    struct Case {
        Term list;
        const char* leaf;
    } cases[] = {
        {mk("J K 00"), "000"},                 // zero
        {mk("J K (J K K)"), "000"},
        {mk("J K 0"), "00"},                   // undefined
        {mk("J K 000"), "0000"},               // 1
        {mk("J K (J K 00)"), "0000"},
        {mk("J K (J K (J H K))"), "001"},       // -1: N = 11
        {mk("J K (J K 02)"), "0002"},          // 2: D = 9, the bits of "02"
        {mk("J K (J K (J Z K))"), "00"},       // broken below the first cells
        {mk("J K (J K 5x)"), "00"},
        {Term("J")(Term("K"), Term("0x")), "00"},
    };
    // A list spells N = 4D + 3, the two set bits of the prefix below the digits. In the row for
    // -1, N = 11 gives D = 2: the sign is clear and the digit for 1 is set.
    for (const Case& c : cases) {
        const Term& t = c.list;
        EXPECT_EQ(dyadrake(t), dyadrake(Term(c.leaf))) << c.leaf;
        // Adding zero ("000") keeps the value but rewrites it as a leaf, which shows the normal
        // text for each list.
        Term sum = dyadplus(t, Term("000"));
        EXPECT_TRUE(sum.o());
        EXPECT_EQ(sum.u(), c.leaf);
        EXPECT_EQ(dyadsnap(t), dyadsnap(Term(c.leaf))) << c.leaf;
    }
    EXPECT_EQ(dyadplus(mk("J K 00"), Term("0000")).u(), "0000");
    EXPECT_TRUE(dyadless(mk("J K 0"), mk("J K 00")));
    // A long list is read without native recursion.
    Term deep("K");
    for (int i = 0; i < 200000; ++i) deep = Term("J")(Term("H"), deep);
    // The outer two of these cells are the prefix and the third is the sign bit, which makes the
    // value positive.
    for (int i = 0; i < 3; ++i) deep = Term("J")(Term("K"), deep);
    EXPECT_TRUE(dyadsnap(deep));
    EXPECT_EQ(rakerank(dyadrake(deep)), 100000);  // the sentinel at position 200001
}

TEST(Dyads, Arithmetic) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
        const char* diff;
    } cases[] = {
        {"0000", "0000", "0002", "000"},    // 1 + 1, 1 - 1
        {"0001", "0001", "0000", "000"},    // 0.5 + 0.5 carries across the point
        {"0000", "001", "000", "0002"},     // 1 + (-1) is zero, not "00"
        {"0002", "0000", "00001", "0000"},  // 2 - 1
        {"0000", "0002", "00001", "001"},   // 1 - 2
        {"00000", "0004", "000001", "00002"},  // 1.5 + 0.25 = 1.75, 1.5 - 0.25 = 1.25
        {"006", "0001", "004", "005"},     // -2.5 + 0.5 = -2, -2.5 - 0.5 = -3
        {"00", "0002", "00", "00"},
        {"0002", "00", "00", "00"},         // x - undefined is undefined
        {"00", "00", "00", "00"},
        {"0002", "000", "0002", "0002"},    // x - 0 is x
        {"000", "0002", "0002", "004"},
        {"000", "000", "000", "000"},
    };
    // Carries follow the weights, not the bit positions: in 0.5 + 0.5 the digit at position 2
    // carries to position 1, from 2^-1 to 2^0. A sum that cancels must end as "000", while an
    // undefined operand on either side gives "00".
    for (const Case& c : cases) {
        EXPECT_EQ(dyadplus(Term(c.a), Term(c.b)).u(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(dyaddash(Term(c.a), Term(c.b)).u(), c.diff) << c.a << " - " << c.b;
    }
    struct Neg {
        const char* a;
        const char* neg;
    } negs[] = {{"0000", "001"}, {"001", "0000"}, {"000", "000"}, {"00", "00"}, {"006", "0003"}};
    for (const Neg& c : negs) EXPECT_EQ(dyadflop(Term(c.a)).u(), c.neg) << c.a;
    // These four operations answer "Z" even for well-formed operands, here 2 and 1.
    for (auto op : {dyadcent, dyadmult, dyadover, dyadpowa}) EXPECT_EQ(op(Term("0002"), Term("0000")).u(), "Z");
    Term x("0000");
    Term r = dyadplus(x, Term("000"));
    EXPECT_NE(r.n, x.n);  // written anew
    EXPECT_EQ(r.u(), "0000");
}

TEST(Dyads, SignAndOrder) {
    struct Snap {
        const char* a;
        bool sign;
    } snaps[] = {{"000", true}, {"0000", true}, {"001", false}, {"00", false}, {"0001", true}, {"002", false}};
    for (const Snap& c : snaps) EXPECT_EQ(dyadsnap(Term(c.a)), c.sign) << c.a;
    // In rising order: undefined, -3, -1, -0.5, 0, 0.25, 0.5, 1, 1.5, 2, 10.
    const char* order[] = {"00", "005", "001", "002", "000", "0004", "0001", "0000", "00000", "0002", "00034"};
    size_t n = sizeof order / sizeof *order;
    // Each pair is compared in both directions, equal ones included. The undefined value sorts
    // below -3 and is still not less than itself, so it is greater than or equal to itself.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            EXPECT_EQ(dyadless(Term(order[i]), Term(order[j])), i < j) << order[i] << " < " << order[j];
            EXPECT_EQ(dyadgteq(Term(order[i]), Term(order[j])), i >= j) << order[i] << " >= " << order[j];
        }
}

// Signed sums, differences and comparisons of random dyads against scaled
// integers.
TEST(Dyads, AgreeWithExactArithmetic) {
    std::mt19937_64 gen(110);
    // The width of up to 109 bits varies the size of the operands and leaves room in the 128-bit
    // integer for a sum or difference. One draw in eight is forced to zero, which the width alone
    // would rarely give.
    auto random = [&]() {
        int width = int(gen() % 110);
        i128 v = (i128(gen()) << 64 | gen()) & ((i128(1) << width) - 1);
        if (gen() % 8 == 0) v = 0;
        return gen() % 2 ? -v : v;
    };
    for (int k = 0; k < 2000; ++k) {
        i128 x = random(), y = random();
        Term a = ratldyad(fromscaled(x)), b = ratldyad(fromscaled(y));
        EXPECT_EQ(toscaled(dyadrake(a)), x);
        EXPECT_EQ(toscaled(dyadrake(dyadplus(a, b))), x + y);
        // Taking away zero must give back the very text of a, a stricter check than equal values.
        if (y == 0) EXPECT_EQ(dyaddash(a, b).u(), a.u());
        else EXPECT_EQ(toscaled(dyadrake(dyaddash(a, b))), x - y);
        EXPECT_EQ(dyadless(a, b), x < y);
        EXPECT_EQ(dyadsnap(a), x >= 0);
        EXPECT_EQ(toscaled(dyadrake(dyadflop(a))), -x);
    }
}

}  // namespace

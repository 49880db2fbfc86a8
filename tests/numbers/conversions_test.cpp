/*
 * Checks the conversions between doubles, dyads (finite sums of powers of two), integers and
 * naturals. The same values are written as leaves and as cell lists, and expected doubles are
 * often given as 64-bit images so that NaNs and signed zeros can be told apart. Dyads are cut
 * toward zero and give NaN when out of range, whereas integers round to nearest and overflow to
 * infinity. Dying tests mark operands of the wrong kind, except for the general cast, which
 * reports a failure instead.
 */
#include "numbers/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/bitstrings.h"
#include "numbers/dyads.h"
#include "numbers/reals.h"
#include "tests/term/fixture.h"
#include "tests/text/helpers.h"

namespace {

using fixture::mk;

// The one NaN expected from the conversions, whatever NaN, infinity or undefined dyad went in.
constexpr uint64_t nanimage = 0x7FF9000000000000ull;
const double inf = std::numeric_limits<double>::infinity();

// The dyad with the digits of the given exponents and that sign.
Term dyad(std::vector<int64_t> exps, bool nonneg = true) {
    // The sign lives in bit 0 of the digits. rakezero() has it set, an empty string has it clear,
    // and ratlwrit then adds one power of two per call. A negative dyad needs at least one
    // exponent, since an empty string is the undefined value.
    DyadicDigits d = nonneg ? rakezero() : DyadicDigits();
    for (int64_t e : exps) ratlwrit(e, true, d);
    return ratldyad(d);
}

std::vector<int64_t> span(int64_t high, int64_t low) {
    std::vector<int64_t> out;
    // Both ends are included, so span(1023, 971) gives the 53 digits of the largest double.
    for (int64_t e = high; e >= low; --e) out.push_back(e);
    return out;
}

uint64_t image(double x) { return realxray(x); }

TEST(Conversions, RealToDyad) {
    struct Case {
        double x;
        std::string leaf;
    } cases[] = {
        {1.0, "0000"},   {2.0, "0002"},   {-1.0, "001"},  {0.5, "0001"},
        {3.0, "00001"},  {10.0, "00034"}, {-2.5, "006"},  {0.1, "000349970989239479803393599630033216"},
        {0.0, "000"},    {-0.0, "00"},    {inf, "00"},    {-inf, "00"},
        {std::nan(""), "00"}, {wordreal(0xFFF0000000000001ull), "00"}, {wordreal(nanimage), "00"},
    };
    // A leaf is 00 followed by the number text of the digits D. For 10 = 8 + 2 the digits are bits
    // 7 and 3 plus the sign bit 0, so D = 137, whose text is 034, and the leaf is 00034. Negative
    // zero would be D = 0, which is the undefined value 00.
    for (const Case& c : cases) EXPECT_EQ(truedyad(realwrap(c.x)).u(), c.leaf) << c.x;
    // The image 1 is the smallest subnormal, 2^-1074, and so a single digit. The 52 fraction bits
    // of the largest subnormal run from 2^-1023 down to that same place.
    EXPECT_EQ(truedyad(realwrap(wordreal(1))).u(), dyad({-1074}).u());
    EXPECT_EQ(truedyad(realwrap(-wordreal(1))).u(), dyad({-1074}, false).u());
    EXPECT_EQ(truedyad(realwrap(wordreal(0x000FFFFFFFFFFFFFull))).u(), dyad(span(-1023, -1074)).u());
    EXPECT_EQ(truedyad(realwrap(std::numeric_limits<double>::max())).u(), dyad(span(1023, 971)).u());
    EXPECT_EQ(truedyad(realwrap(std::ldexp(1.0, -1022))).u(), dyad({-1022}).u());
    EXPECT_DEATH(truedyad(Term("0000")), "truesane\\(p\\)");
}

TEST(Conversions, DyadToReal) {
    struct Case {
        Term d;
        uint64_t image;
    } cases[] = {
        {Term("00"), nanimage},
        {Term("000"), 0},
        {dyad({1023}), image(std::ldexp(1.0, 1023))},
        {dyad({1024}), nanimage},
        {dyad({-1074}), 1},
        {dyad({-1075}), nanimage},
        {dyad({-1074}, false), image(-wordreal(1))},
        {dyad({-1022}), image(std::ldexp(1.0, -1022))},
        {dyad({-1023, -1074}), 0x0008000000000001ull},
        {dyad({-1023, -1075}), 0x0008000000000000ull},  // a subnormal truncates too
        {dyad(span(1023, 900)), image(std::numeric_limits<double>::max())},
        // Truncation toward zero, never rounding.
        {dyad({0, -53}), image(1.0)},
        {dyad({0, -52, -53}), image(1.0 + std::ldexp(1.0, -52))},
        {dyad({0, -53}, false), image(-1.0)},
        {dyad({5, -1000}), image(32.0)},
        {Term("0000"), image(1.0)},
        {Term("006"), image(-2.5)},
        {mk("J K 00"), 0},
        {mk("J K (J K 00)"), image(1.0)},
        {mk("J K (J K (J Z K))"), nanimage},
    };
    // Images are compared because a NaN equals nothing and -0.0 equals 0.0 as values. A value with
    // its highest digit above 2^1023 or below 2^-1074 gives NaN, not infinity or zero. The row
    // with digits 0, -52 and -53 separates cutting from rounding: a tie to even would go up to 1 +
    // 2^-51.
    for (const Case& c : cases) EXPECT_EQ(trueword(dyadtrue(c.d)), c.image) << c.d.u();
    EXPECT_DEATH(dyadtrue(Term("05")), "dyadsane\\(p\\)");
}

// Every finite non-zero double comes back with its image; -0.0, the
// infinities and the NaNs come back as the one NaN.
TEST(Conversions, RoundTrip) {
    std::mt19937_64 gen(112);
    std::vector<uint64_t> images = {1, 2, 3, 0x000FFFFFFFFFFFFFull, 0x0010000000000000ull, 0x7FEFFFFFFFFFFFFFull,
                                    0x3FF0000000000001ull, 0x8000000000000001ull, 0xFFEFFFFFFFFFFFFFull};
    for (int k = 0; k < 3000; ++k) {
        uint64_t w = gen();
        // The mask clears the eleven exponent bits and keeps the sign and the fraction.
        if (k % 3 == 0) w &= 0x800FFFFFFFFFFFFFull;  // a subnormal
        if (k % 7 == 0) w &= 0x800000000000FFFFull;  // a small subnormal
        images.push_back(w);
    }
    for (uint64_t w : images) {
        double x = wordreal(w);
        uint64_t back = trueword(dyadtrue(truedyad(realwrap(x))));
        // A random image can have all exponent bits set, which makes it an infinity or a NaN, and
        // these don't return with their own image.
        if (realrare(x)) EXPECT_EQ(back, nanimage) << std::hex << w;
        else EXPECT_EQ(back, w) << std::hex << w;
    }
    EXPECT_EQ(trueword(dyadtrue(truedyad(realwrap(-0.0)))), nanimage);
}

TEST(Conversions, IntegersToReals) {
    struct Case {
        Term n;
        double x;
    } cases[] = {
        {Term("05"), -5.0},
        {Term("0"), 0.0},
        {Term("K"), 0.0},
        {mk("J H 01"), 5.0},
        {mk("J K 5"), -5.0},
        {Term("9007199254740993"), 9007199254740992.0},  // to the nearest, ties to even
        {Term(std::string(400, '9')), inf},
        {Term("0" + std::string(400, '9')), -inf},
    };
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, 2^53.
    // The list J H 01 doubles N = 5 to 10, the N of 5, and J K 5 has N = 21, the text 05, which is
    // -5.
    for (const Case& c : cases) EXPECT_EQ(truereal(ntgrtrue(c.n)), c.x) << c.n.u();
    EXPECT_FALSE(realsign(truereal(ntgrtrue(Term("05")))));
    // 2^64 - 1 needs 64 significant bits, so the nearest double is 2^64.
    EXPECT_EQ(truereal(ntrltrue(Term("18446744073709551615"))), 18446744073709551616.0);
    EXPECT_EQ(truereal(ntrltrue(Term("K"))), 0.0);
    // 00 is a dyad and not an integer, and 05 is a negative integer and so no natural.
    EXPECT_DEATH(ntgrtrue(Term("00")), "ntgrsane\\(p\\)");
    EXPECT_DEATH(ntrltrue(Term("05")), "ntrlsane\\(p\\)");
}

TEST(Conversions, AnyNumberToReal) {
    Term r = realwrap(1.5);
    // A term that is already a real comes back as the same node, not as a copy.
    EXPECT_EQ(truecast(r).n, r.n);
    EXPECT_EQ(truereal(truecast(Term("05"))), -5.0);
    EXPECT_EQ(truereal(truecast(mk("J H 01"))), 5.0);
    EXPECT_EQ(truereal(truecast(Term("0001"))), 0.5);
    // The cells from the end give N = 1, 2, 5 and then 11, which is the text 001, the dyad -1.
    EXPECT_EQ(truereal(truecast(mk("J K (J K (J H K))"))), -1.0);
    EXPECT_EQ(trueword(truecast(Term("00"))), nanimage);
    EXPECT_KOLMFAIL(truecast(Term("[text]")), "truecast");
}

}  // namespace

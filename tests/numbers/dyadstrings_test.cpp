/*
 * Checks binary fractions stored as byte strings, first against hand-written bytes and then
 * against exact integers on random operands. Bit 0 is a sign flag; exponent e >= 0 sits at bit 2e
 * + 1 and e < 0 at bit -2e, so digits alternate outwards from the point and appending bytes
 * extends the number both ways. digits() builds operands by writing exponents one by one into a
 * zero. Sums come back with the flag clear and differences with it set, so their expected bytes
 * spell it out.
 */
#include "numbers/dyadstrings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/numbers/dyadhelp.h"
#include "tests/text/helpers.h"

namespace {

using dyadhelp::i128;

// Values are checked as integers scaled by 2^scale: every exponent the
// tests write lies in -scale..scale.
constexpr int scale = 56;

// A magnitude with the digits of the given exponents and the sign flag set.
DyadicDigits digits(std::vector<int64_t> exps) {
    DyadicDigits d = rakezero();
    for (int64_t e : exps) rakewrit(e, true, d);
    return d;
}

// A sum may carry one digit above the operands.
i128 scaled(std::string_view d) { return dyadhelp::scaled(d, scale, scale + 1); }

TEST(DyadStrings, PositionsAndExponents) {
    struct Case {
        int64_t e, p;
    } cases[] = {{0, 1}, {-1, 2}, {1, 3}, {-2, 4}, {3, 7}, {-4, 8}, {5, 11}, {-5, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(ragecode(c.e), c.p) << c.e;
        EXPECT_EQ(ragerank(c.p), c.e) << c.p;
    }
    for (int64_t e = -1000; e <= 1000; ++e) EXPECT_EQ(ragerank(ragecode(e)), e);
    std::vector<int64_t> down, more;
    // ragedown steps to the next lower exponent: positions 7, 5, 3, 1 are exponents 3, 2, 1, 0,
    // and 2, 4, 6 go on with -1, -2, -3. ragemore is the same walk upwards.
    for (int64_t p = 7, k = 0; k < 7; ++k, p = ragedown(p)) down.push_back(p);
    for (int64_t p = 6, k = 0; k < 7; ++k, p = ragemore(p)) more.push_back(p);
    EXPECT_EQ(down, (std::vector<int64_t>{7, 5, 3, 1, 2, 4, 6}));
    EXPECT_EQ(more, (std::vector<int64_t>{6, 4, 2, 1, 3, 5, 7}));
    // Position 0 belongs to the flag, so no exponent maps to it and ragerank(0) stops the process.
    EXPECT_FALSE(ragesane(0));
    EXPECT_DEATH(ragerank(0), "ragesane\\(u\\)");
}

TEST(DyadStrings, LayoutExamples) {
    struct Case {
        std::vector<int64_t> exps;
        DyadicDigits d;
    } cases[] = {
        {{0}, bytes({0x03})},       {{1}, bytes({0x09})},  {{0, 1}, bytes({0x0B})},
        {{-1}, bytes({0x05})},      {{0, -1}, bytes({0x07})}, {{4}, bytes({0x01, 0x02})},
        {{-4}, bytes({0x01, 0x01})}, {{}, bytes({0x01})},
    };
    // Exponent 4 lands at bit 9, which is bit 1 of the second byte, and with the flag gives 01 02;
    // exponent -4 lands at bit 8 and gives 01 01. No exponents leave just the flag, the encoding
    // of zero.
    for (const Case& c : cases) EXPECT_EQ(digits(c.exps), c.d);
    EXPECT_EQ(rakesize(bytes({1, 0, 0})), 24);
    EXPECT_FALSE(rakesane(""));
    EXPECT_FALSE(rakesane(bytes({0})));  // undefined, not a negative zero
    EXPECT_TRUE(rakesane(bytes({1})));
    EXPECT_FALSE(rakesane(bytes({2})));  // -1
}

TEST(DyadStrings, LookAndWrite) {
    DyadicDigits d = bytes({0x07});
    EXPECT_TRUE(rakelook(0, d));
    EXPECT_TRUE(rakelook(-1, d));
    EXPECT_FALSE(rakelook(1, d));
    EXPECT_FALSE(rakelook(40, d));
    EXPECT_FALSE(rakelook(-40, d));
    DyadicDigits z = rakezero();
    // Writing a clear digit past the end still lengthens the string to reach bit 9, and clearing a
    // digit does not shorten it, so equal values may differ in length.
    rakewrit(4, false, z);
    EXPECT_EQ(z, bytes({0x01, 0x00}));
    EXPECT_TRUE(rakenone(z));
    rakewrit(-1, true, z);
    rakewrit(-1, false, z);
    EXPECT_EQ(z, bytes({0x01, 0x00}));
}

// The top digit is the highest exponent, not the highest set bit: 0x07 has bits 1 and 2 set,
// exponents 0 and -1, and ranks 0.
TEST(DyadStrings, TopDigit) {
    struct Case {
        DyadicDigits d;
        int64_t rank;
    } cases[] = {
        {bytes({0x07}), 0},        {bytes({0x11}), -2},       {bytes({0x01, 0x02}), 4},
        {bytes({0x01, 0x01}), -4}, {bytes({0x05, 0x00}), -1}, {bytes({0x02}), 0},
        {bytes({0x01, 0x00, 0x80}), 11}, {bytes({0x01, 0x00, 0x40}), -11},
    };
    for (const Case& c : cases) {
        if (!rakesane(c.d)) {
            EXPECT_DEATH(rakerank(c.d), "rakesane\\(p\\)");
            continue;
        }
        EXPECT_TRUE(rakesome(c.d));
        EXPECT_EQ(rakerank(c.d), c.rank);
    }
    EXPECT_DEATH(rakerank(rakezero()), "rakesome\\(u\\)");
    EXPECT_DEATH(rakesome(bytes({0})), "rakesane\\(p\\)");
}

TEST(DyadStrings, Comparisons) {
    struct Case {
        DyadicDigits a, b;
        int order;  // -1, 0, 1
    } cases[] = {
        {digits({-1}), digits({0}), -1},
        {digits({0, 1}), digits({1}), 1},
        {digits({0, -1}), digits({0, -1}), 0},
        {digits({0, -1}), digits({0, -1}) + std::string(3, '\0'), 0},
        {digits({-3}), digits({-2}), -1},
        {digits({-2, -3}), digits({-1}), -1},
        {digits({}), digits({-20}), -1},
        {digits({5}), digits({4, 3, 2, 1, 0, -1, -9}), 1},
        {bytes({0x02}), digits({0}), 0},  // the sign flag takes no part
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rakeless(c.a, c.b), c.order < 0);
        EXPECT_EQ(rakelteq(c.a, c.b), c.order <= 0);
        EXPECT_EQ(rakeless(c.b, c.a), c.order > 0);
        EXPECT_EQ(rakelteq(c.b, c.a), c.order >= 0);
    }
}

TEST(DyadStrings, SumsAndDifferences) {
    struct Case {
        DyadicDigits a, b, sum;
    } sums[] = {
        {digits({0}), digits({0}), bytes({0x08})},           // 1 + 1: carry into a new top
        {digits({-1}), digits({-1}), bytes({0x02})},         // 0.5 + 0.5: across the point
        {digits({0, 1}), digits({0}), bytes({0x20})},        // 3 + 1
        {digits({0, -1}), digits({-2}), bytes({0x16})},      // 1.5 + 0.25, sign flag clear
        {digits({-5, 3}), digits({-5, -4, -3, 0}), bytes({0x92, 0x00})},  // a carry chain
    };
    // The carry chain adds 8 + 1/32 and 1 + 1/8 + 1/16 + 1/32: the low digits carry up to 1/4,
    // giving 9.25 with bits 7, 1 and 4 set, hence 0x92. The second byte stays although it is now
    // zero.
    for (const Case& c : sums) {
        EXPECT_EQ(rakeplus(c.a, c.b), c.sum);
        EXPECT_EQ(rakeplus(c.b, c.a), c.sum);
    }
    DyadicDigits two = digits({1});
    EXPECT_EQ(rakeplus(rakezero(), two), two);
    EXPECT_EQ(rakeplus(two, rakezero() + std::string(4, '\0')), two);

    struct Diff {
        DyadicDigits q, r, out;
    } diffs[] = {
        {digits({1}), digits({0}), bytes({0x03})},               // 2 - 1: borrow
        {digits({0}), digits({-2}), bytes({0x15})},                 // 1 - 0.25
        {digits({0, 1}), digits({0, 1}), bytes({0x01})},         // exactly zero
        {digits({-3}), digits({-3}), bytes({0x01})},
    };
    for (const Diff& c : diffs) EXPECT_EQ(rakedash(c.q, c.r), c.out);
    EXPECT_TRUE(rakenone(rakedash(digits({0, 1}), digits({0, 1}))));
    EXPECT_DEATH(rakedash(digits({0}), digits({1})), "rakelteq\\(r,q\\)");
    // 0.5 + 0.5 above gives exactly this 0x02, so a sum with digits is no valid operand until its
    // flag is set.
    EXPECT_DEATH(rakeplus(bytes({0x02}), digits({0})), "rakesane\\(p\\)");
}

// Sums and differences of random magnitudes against scaled integers.
TEST(DyadStrings, AgreeWithExactArithmetic) {
    std::mt19937_64 gen(17);
    auto random = [&]() {
        std::vector<int64_t> exps;
        // lo falls in -56..56 and hi in lo..56, which keeps the operands inside the scale.
        int64_t lo = int64_t(gen() % (2 * scale + 1)) - scale;
        int64_t hi = lo + int64_t(gen() % uint64_t(scale - lo + 1));
        for (int64_t e = lo; e <= hi; ++e)
            if (gen() % 3 == 0) exps.push_back(e);
        DyadicDigits d = digits(exps);
        d.append(size_t(gen() % 3), '\0');
        return d;
    };
    for (int k = 0; k < 2000; ++k) {
        DyadicDigits a = random(), b = random();
        i128 x = scaled(a), y = scaled(b);
        EXPECT_EQ(rakeless(a, b), x < y);
        EXPECT_EQ(rakelteq(a, b), x <= y);
        EXPECT_EQ(scaled(rakeplus(a, b)), x + y);
        // rakedash needs its second operand no larger than the first, so the order is picked from
        // the exact values.
        DyadicDigits d = x >= y ? rakedash(a, b) : rakedash(b, a);
        EXPECT_TRUE(rakesane(d));
        EXPECT_EQ(scaled(d), x >= y ? x - y : y - x);
    }
}

}  // namespace

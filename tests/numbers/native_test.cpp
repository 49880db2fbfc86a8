/*
 * Checks small helpers on machine words against tables of worked cases, with rows at the ends of
 * the 64-bit ranges where a careless formula would overflow. The table loops stream the input into
 * the failure message, so a mismatch names its row. Preconditions are checked by death tests that
 * match the text of the failed condition.
 */
#include "numbers/native.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace {

TEST(Native, PowerOfTwoBelow) {
    struct Case {
        int64_t n, high, log;
    } cases[] = {
        {2, 1, 1},       {3, 2, 1},        {4, 2, 2},        {5, 4, 2},
        {8, 4, 3},       {9, 8, 3},        {1024, 512, 10},  {1025, 1024, 10},
        {int64_t(1) << 40, int64_t(1) << 39, 40},
        {(int64_t(1) << 40) + 1, int64_t(1) << 40, 40},
        {INT64_MAX, int64_t(1) << 62, 62},
        {int64_t(1) << 62, int64_t(1) << 61, 62},
    };
    for (const Case& c : cases) {
        // At an exact power the high part is not 1 << log: 8 splits as 4 + 4 with log 3, while 9
        // splits as 8 + 1, also with log 3.
        EXPECT_EQ(slabhigh(c.n), c.high) << c.n;
        EXPECT_EQ(slabrest(c.n), c.n - c.high) << c.n;
        EXPECT_EQ(slablogb(c.n), c.log) << c.n;
        // The larger part comes first.
        EXPECT_GE(slabhigh(c.n), slabrest(c.n)) << c.n;
    }
    EXPECT_EQ(slablogb(0), 0);
    EXPECT_EQ(slablogb(1), 0);
}

// The one digit reader: a byte that is no digit reads as 0 for the lenient
// callers and is reported to the strict ones; reverse iterators read a
// least-significant-first text.
TEST(Native, DigitRuns) {
    struct Case {
        // A bad byte still takes up a decimal place, so "4x2" is 402. Overflow wraps modulo 2^64
        // and leaves the flag true: 2^64 itself reads as 0.
        std::string_view text;
        uint64_t value;
        bool digits;
    } cases[] = {
        {"", 0, true},          {"0", 0, true},         {"42", 42, true},
        {"4x2", 402, false},    {"x", 0, false},        {"9/", 90, false},
        {"18446744073709551615", UINT64_MAX, true},     {"18446744073709551616", 0, true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so the check below passes only if tensword
        // writes it for good and bad texts alike.
        bool digits = !c.digits;
        EXPECT_EQ(tensword(c.text.begin(), c.text.end(), digits), c.value) << c.text;
        EXPECT_EQ(digits, c.digits) << c.text;
        EXPECT_EQ(tensword(c.text.begin(), c.text.end()), c.value) << c.text;
    }
    std::string_view low = "123";
    EXPECT_EQ(tensword(low.rbegin(), low.rend()), 321u);
}

TEST(Native, Tile) {
    struct Case {
        // t is q / r rounded up: 7 / 2 gives 4. The last row rules out computing q + r - 1, which
        // would overflow.
        int64_t q, r, t;
    } cases[] = {{7, 2, 4}, {8, 2, 4}, {0, 5, 0}, {1, 5, 1}, {INT64_MAX, 1, INT64_MAX}, {INT64_MAX, 2, int64_t(1) << 62}};
    for (const Case& c : cases) EXPECT_EQ(slabtile(c.q, c.r), c.t) << c.q << " " << c.r;
    EXPECT_DEATH(slabtile(-1, 2), "q>=0");
    EXPECT_DEATH(slabtile(1, -2), "r>=0");
    EXPECT_DEATH(slabtile(1, 0), "r!=0");
}

TEST(Native, Bits) {
    EXPECT_TRUE(longgetb(62, int64_t(1) << 62));
    EXPECT_FALSE(longgetb(61, int64_t(1) << 62));
    EXPECT_TRUE(longgetb(0, 5));
    EXPECT_FALSE(longgetb(1, 5));
    EXPECT_TRUE(longgetb(2, 5));
    for (int64_t x : {int64_t(0), int64_t(1), INT64_MAX}) EXPECT_FALSE(longgetb(63, x));
    // An index beyond the word must read as false; a bare shift by 100 would be undefined.
    EXPECT_FALSE(longgetb(100, INT64_MAX));
    struct Case {
        // The size counts the bits of the magnitude, so -256 needs 9 like 256, and INT64_MIN needs
        // 64 although its magnitude does not fit int64_t.
        int64_t x, size;
    } cases[] = {{0, 0}, {1, 1}, {-1, 1}, {255, 8}, {256, 9}, {-256, 9}, {-255, 8}, {INT64_MAX, 63}, {INT64_MIN, 64}};
    for (const Case& c : cases) EXPECT_EQ(longsize(c.x), c.size) << c.x;
}

TEST(Native, Texts) {
    EXPECT_EQ(sizetext(-5), "-5");
    EXPECT_EQ(sizetext(0), "0");
    EXPECT_EQ(longdgts(0), "0");
    EXPECT_EQ(longdgts(-12), "-12");
    EXPECT_EQ(longdgts(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(longdgts(INT64_MAX), "9223372036854775807");
    // Only the low four bytes are kept, least significant first, so the 0x01 is dropped.
    EXPECT_EQ(longbyte(0x0102030405LL), std::string("\x05\x04\x03\x02", 4));
    EXPECT_EQ(longbyte(-1), std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(longbyte(0), std::string(4, '\0'));
}


}  // namespace

/*
 * Tests helpers that take a std::string as raw bytes, where NUL is an ordinary byte that counts
 * towards the size. Inputs with a NUL inside are built with bytes(), since a plain literal turned
 * into a std::string would stop there. Tables hold the usual and the edge cases, and the death
 * tests show which inputs end in a failed check instead of a return value.
 */
#include "text/values/bytestrings.h"

#include <gtest/gtest.h>

#include "tests/text/helpers.h"

#include <string>

namespace {

TEST(Bytestrings, SizesCountNuls) {
    struct Case {
        std::string u;
        int64_t size;
    } cases[] = {{"", 0}, {bytes({0}), 1}, {"abc", 3}, {bytes({'a', 0, 'b', 0}), 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(cstrsize(c.u), c.size);
        EXPECT_EQ(cstrsome(c.u), c.size > 0);
        EXPECT_EQ(cstrnone(c.u), c.size == 0);
        EXPECT_EQ(cstrlone(c.u), c.size == 1);
        EXPECT_TRUE(cstrsane(c.u));
    }
}

TEST(Bytestrings, Ends) {
    EXPECT_EQ(cstrhead("abc"), 'a');
    EXPECT_EQ(cstrlast("abc"), 'c');
    EXPECT_EQ(cstrlast(bytes({'a', 0})), '\0');
    EXPECT_EQ(cstrpeel("abc"), "ab");
    EXPECT_EQ(cstrpeel("a"), "");
    EXPECT_EQ(cstrrevs(bytes({'a', 0, 200})), bytes({200, 0, 'a'}));
    EXPECT_EQ(cstrrevs(""), "");
    // Four bytes are read low byte first into a signed 32-bit number, which is why four bytes of
    // 255 give -1.
    EXPECT_EQ(cstrcode(bytes({1, 2, 3, 4})), 0x04030201);
    EXPECT_EQ(cstrcode(bytes({255, 255, 255, 255})), -1);
}

TEST(BytestringsDeath, Preconditions) {
    EXPECT_DEATH(cstrhead(""), "u.size\\(\\)");
    EXPECT_DEATH(cstrlast(""), "`s'");
    EXPECT_DEATH(cstrpeel(""), "cstrsome\\(u\\)");
    EXPECT_DEATH(cstrcode("abc"), "cstrsize\\(u\\)==4");
    EXPECT_DEATH(cstrfind(-1, "abc", "a"), "o>=0");
    // An offset equal to the size is still allowed, so for abc 4 is the first one to fail.
    EXPECT_DEATH(cstrfind(4, "abc", "a"), "o<=p.size\\(\\)");
    EXPECT_DEATH(cstrhigh("abc", -1), "i>=0");
    EXPECT_DEATH(cstrmult("ab", -1), "s>=0");
}

TEST(Bytestrings, PrefixesAndSuffixes) {
    struct Case {
        const char *a, *b;
        bool dawn, ends;
    } cases[] = {
        {"abc", "ab", true, false}, {"ab", "abc", false, false}, {"abc", "bc", false, true},
        {"bc", "abc", false, false}, {"abc", "", true, true},    {"", "", true, true},
        {"abc", "abc", true, true}, {"abc", "x", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cstrdawn(c.a, c.b), c.dawn) << c.a << " " << c.b;
        EXPECT_EQ(cstrends(c.a, c.b), c.ends) << c.a << " " << c.b;
    }
    EXPECT_TRUE(cstrdawn(bytes({0, 1, 2}), bytes({0, 1})));
    EXPECT_FALSE(cstrends(bytes({0, 1, 2}), bytes({0, 2})));
}

TEST(Bytestrings, Find) {
    // The position counts from the start of p, not from o: searching from 2 finds bc at 4. An
    // empty q is found at o itself, and -1 means no match.
    struct Case {
        int64_t o;
        std::string p, q;
        int64_t at;
    } cases[] = {
        {0, "abcabc", "bc", 1}, {2, "abcabc", "bc", 4}, {5, "abcabc", "bc", -1}, {3, "abc", "", 3},
        {0, "", "", 0},         {0, "ab", "abc", -1},   {0, "abc", "abc", 0},    {3, "abc", "c", -1},
        {0, bytes({'a', 0, 'b'}), bytes({0, 'b'}), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(cstrfind(c.o, c.p, c.q), c.at) << c.o << " " << c.p << " " << c.q;
}

TEST(Bytestrings, High) {
    // Counts the one bits from the top of the byte at the given index: 224 is 11100000 and gives
    // 3. A byte of 255 does not follow the count and gives 69.
    struct Case {
        int b;
        int64_t ones;
    } cases[] = {{0, 0}, {127, 0}, {128, 1}, {192, 2}, {224, 3}, {254, 7}, {255, 69}};
    for (const Case& c : cases) EXPECT_EQ(cstrhigh(bytes({'x', c.b}), 1), c.ones) << c.b;
    // An index at or past the end gives -1, whereas a negative one dies.
    EXPECT_EQ(cstrhigh("ab", 2), -1);
    EXPECT_EQ(cstrhigh("", 0), -1);
}

TEST(Bytestrings, Subs) {
    // Matches are taken from the left without overlap, so aaa becomes ba. An empty from matches in
    // each gap, both ends included, so ab gets three dashes and an empty text gets one.
    struct Case {
        std::string text, from, to, out;
    } cases[] = {
        {"a-b-c", "-", "+", "a+b+c"},
        {"aaa", "aa", "b", "ba"},
        {"ab", "", "-", "-a-b-"},
        {"", "", "-", "-"},
        {"", "x", "y", ""},
        {"abc", "abc", "", ""},
        {"xyz", "q", "r", "xyz"},
        {"aXbX", "X", "YY", "aYYbYY"},
        {bytes({'a', 0, 'b'}), bytes({0}), "\n", "a\nb"},
    };
    for (const Case& c : cases) EXPECT_EQ(cstrsubs(c.text, c.from, c.to), c.out) << c.text;
}

TEST(Bytestrings, MultAndZero) {
    EXPECT_EQ(cstrmult("ab", 3), "ababab");
    EXPECT_EQ(cstrmult("ab", 0), "");
    EXPECT_EQ(cstrmult("ab", 1), "ab");
    // With so large a count, this finishes quickly only if an empty string costs no work per
    // repetition.
    EXPECT_EQ(cstrmult("", 1000000000000), "");
    for (int64_t s = 0; s < 40; ++s) {
        std::string want;
        for (int64_t i = 0; i < s; ++i) want += bytes({'x', 0, 'y'});
        EXPECT_EQ(cstrmult(bytes({'x', 0, 'y'}), s), want) << s;
    }
    EXPECT_EQ(cstrzero(0), "");
    EXPECT_EQ(cstrzero(3), bytes({0, 0, 0}));
    EXPECT_EQ(cstrzero(1), bytes({0}));
}

TEST(Bytestrings, Dump) {
    // Bytes 32 to 126 stay as they are, except the backslash, which could otherwise be taken for
    // the start of an escape. The others become \x and two capital hex digits; quotes are left
    // alone.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"abc", "abc"},
        {"", ""},
        {bytes({0}), "\\x00"},
        {bytes({127}), "\\x7F"},
        {"\n", "\\x0A"},
        {"\t", "\\x09"},
        {"\\", "\\x5C"},
        {bytes({200}), "\\xC8"},
        {bytes({128, 255}), "\\x80\\xFF"},
        {bytes({31, 32, 126}), "\\x1F ~"},
        {"dir/my file\"x\".zv", "dir/my file\"x\".zv"},
    };
    for (const Case& c : cases) EXPECT_EQ(cstrdump(c.in), c.out);
}

}  // namespace

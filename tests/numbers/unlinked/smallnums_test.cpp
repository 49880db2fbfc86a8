/*
 * Checks small number and text helpers against fixed inputs and their expected results. The signed
 * integers and their codes are tested in both directions and at the ends of the range. The last
 * test splits the name in a definition's header from the body after it. No test depends on state
 * left by another.
 */
#include "numbers/unlinked/smallnums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SmallNums, Nibbles) {
    // Index 0 is the highest of the sixteen nibbles and 15 the lowest; the indexes tried outside
    // that range give 0.
    EXPECT_EQ(uintnibl(0xA000000000000000u, 0), 10u);
    EXPECT_EQ(uintnibl(15, 15), 15u);
    EXPECT_EQ(uintnibl(15, 14), 0u);
    EXPECT_EQ(uintnibl(0x0123456789ABCDEFu, 3), 3u);
    EXPECT_EQ(uintnibl(~uint64_t(0), 16), 0u);
    EXPECT_EQ(uintnibl(~uint64_t(0), -1), 0u);
    EXPECT_EQ(uintquad(0x01020304), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(uintquad(-1), std::string(4, '\xFF'));
    EXPECT_EQ(uintquad(0), std::string(4, '\0'));
}

TEST(SmallNums, RecordAndBand) {
    Tall t = tallmake("ab", 7);
    EXPECT_EQ(t.text, "ab");
    EXPECT_EQ(t.number, 7);
    for (int32_t n : {INT32_MIN, -1, 0, 1, INT32_MAX}) EXPECT_FALSE(tallsane(tallmake("", n))) << n;
    struct Case {
        uint64_t a, b, next;
    } cases[] = {{3, 998, 999},      {999, 5, 1000},     {1023, 7, 1000}, {1005, 1010, 1011},
                 {1010, 1005, 1006}, {1022, 1023, 1000}, {0, 0, 1},       {5, 1022, 1023}};
    // With both numbers in 1000..1023 the second one is followed, so 1010 and 1005 give 1006;
    // otherwise the larger one is, so 999 and 5 give 1000.
    for (const Case& c : cases) EXPECT_EQ(teamnext(c.a, c.b), c.next) << c.a << " " << c.b;
    for (uint64_t a = 1000; a < 1023; ++a) EXPECT_EQ(teamwrap(a), a + 1);
    EXPECT_EQ(teamwrap(1023), 1000u);
}

TEST(SmallNums, IntegerCodes) {
    // From 0 up the code is 2z + 3, below 0 it is 2 - 2z: 3 gives 9 and -3 gives 8.
    struct Case {
        int64_t z, code;
    } cases[] = {{-3, 8}, {-2, 6}, {-1, 4}, {0, 3}, {1, 5}, {2, 7}, {3, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(troiturn(c.z), c.code) << c.z;
        EXPECT_EQ(troivalu(c.code), c.z) << c.code;
    }
    EXPECT_EQ(troisucc(4), 3);
    EXPECT_EQ(troisubt(3), 4);
    // The ends of the range round-trip; beyond them the code is the end's.
    EXPECT_EQ(troiturn(troimost), INT64_MAX);
    EXPECT_EQ(troiturn(-troimost), INT64_MAX - 1);
    EXPECT_EQ(troivalu(troiturn(troimost)), troimost);
    EXPECT_EQ(troivalu(troiturn(-troimost)), -troimost);
    EXPECT_EQ(troiturn(INT64_MAX), INT64_MAX);
    EXPECT_EQ(troiturn(INT64_MIN), INT64_MAX - 1);
    EXPECT_EQ(troivalu(INT64_MIN), int64_t(1) + (int64_t(1) << 62));
    EXPECT_EQ(troivalu(INT64_MIN + 1), -(int64_t(1) << 62));
    EXPECT_TRUE(troisane("a"));
    EXPECT_FALSE(troisane(""));
    EXPECT_FALSE(troisane(std::string("a\0", 2)));
    EXPECT_DEATH(troiseal(""), "troisane\\(t\\)");
}

TEST(SmallNums, DefinitionHeaders) {
    struct Case {
        std::string text, name, rest;
    } cases[] = {
        {"  ab_c  \n\\x", "ab_c", "x"},
        {"name\\body", "name", "body"},
        {"abc", "", ""},
        {"\\x", "", ""},
        {"", "", ""},
        {"ab c\\x", "", ""},
        {"\nab\\x", "", ""},
        {"ab\n \n\\", "ab", ""},
        {"Ab\\x", "", ""},
    };
    // An empty rest does not mean failure: a header with nothing after its backslash still has a
    // name, so snipsome follows the name.
    for (const Case& c : cases) {
        EXPECT_EQ(snipname(c.text), c.name) << c.text;
        EXPECT_EQ(sniprest(c.text), c.rest) << c.text;
        EXPECT_EQ(snipsome(c.text), !c.name.empty()) << c.text;
    }
}

}  // namespace

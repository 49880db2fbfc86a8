/*
 * Tests a letter order of its own, running from underscore through a to y with u and z moved, and
 * the word comparison built on it. Single letters are mapped to places 0 to 26 and back; words are
 * then compared letter by letter by those places, so a byte without a place matters only if the
 * comparison reaches it.
 */
#include "text/bytes/collation.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

TEST(Alow, CollationOrder) {
    // The order is alphabetical but for u, which follows r, and z, which comes before x.
    struct Case {
        char c;
        int64_t index;
    } cases[] = {{'_', 0}, {'a', 1}, {'r', 18}, {'u', 19}, {'s', 20}, {'t', 21},
                 {'v', 22}, {'w', 23}, {'z', 24}, {'x', 25}, {'y', 26}};
    for (const Case& c : cases) {
        EXPECT_EQ(alowfill(c.c), c.index) << c.c;
        EXPECT_EQ(alowvalu(c.c), c.index) << c.c;
        EXPECT_EQ(alowfrom(c.index), c.c);
    }
    int members = 0;
    for (int c = 0; c < 256; ++c) members += alowsane(c);
    EXPECT_EQ(members, 27);
    for (int64_t i = 0; i < 27; ++i) EXPECT_EQ(alowfill(alowfrom(i)), i);
    EXPECT_TRUE(alowless('u', 's'));
    EXPECT_TRUE(alowmore('x', 'z'));
    EXPECT_FALSE(alowless('a', 'a'));
    EXPECT_DEATH(alowfrom(-1), "u>=0");
    EXPECT_DEATH(alowfrom(27), "u<27");
    // A byte without a place stops the program through the failure message, not through a checked
    // condition as above.
    EXPECT_KOLMFAIL(alowfill('`'), "alowfill");
    EXPECT_KOLMFAIL(alowfill('A'), "alowfill");
}

TEST(Alfa, Words) {
    EXPECT_FALSE(alfaword(""));
    EXPECT_TRUE(alfaword("a_b"));
    EXPECT_TRUE(alfaword("_"));
    EXPECT_FALSE(alfaword("aBc"));
    EXPECT_FALSE(alfaword("a1"));
    // The NUL is part of the text and is no letter, so the word fails.
    EXPECT_FALSE(alfaword(bytes({'a', 0})));
}

TEST(Alfa, Order) {
    struct Case {
        const char *a, *b;
        bool less, more;
    } cases[] = {
        {"", "", false, false},     {"", "a", true, false},      {"a", "", false, true},
        {"u", "s", true, false},    {"ab", "a", false, true},    {"a", "ab", true, false},
        {"abc", "abc", false, false}, {"zz", "x", true, false}, {"_", "a", true, false},
        {"ry", "s", true, false},   {"sa", "sb", true, false},
    };
    // Places decide, not byte values: zz is less than x because z is 24 and x is 25. A word that
    // is the start of another comes first.
    for (const Case& c : cases) {
        EXPECT_EQ(alfaless(c.a, c.b), c.less) << c.a << " " << c.b;
        EXPECT_EQ(alfamore(c.a, c.b), c.more) << c.a << " " << c.b;
    }
    // A byte outside the collation met before the words differ.
    EXPECT_KOLMFAIL(alfaless("a`", "ab"), "alowfill");
    // After they differ, nothing more is read.
    EXPECT_TRUE(alfaless("aA", "b"));
}

TEST(Blow, BelowTwentySevenUnsigned) {
    EXPECT_TRUE(blowsane(0));
    EXPECT_TRUE(blowsane(26));
    EXPECT_FALSE(blowsane(27));
    // Read as a signed byte, 200 would be -56 and pass as below 27.
    EXPECT_FALSE(blowsane(200));
    EXPECT_DEATH(blowseal(27), "blowsane\\(u\\)");
}

}  // namespace

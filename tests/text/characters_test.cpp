/*
 * Checks the byte predicates and converters of text/characters.h: ranges, digits, two alphabets
 * with their own letter order, one-bit arithmetic, control codes and byte classes. Most tests walk
 * a table or the 256 byte values and compare each answer with a rule spelled out in the test.
 * Failures come in two kinds: EXPECT_DEATH matches the text of a broken condition on standard
 * error, and EXPECT_KOLMFAIL first joins standard output to it, so that the internal reporter's
 * line can be matched. The tests share no state and can run in any order.
 */
#include "text/characters.h"

#include <gtest/gtest.h>

#include "tests/text/helpers.h"
#include <unistd.h>

#include <string>

namespace {

TEST(Addr, NulNewlineSwap) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {bytes({0}), "\n"},
        {"\n", bytes({0})},
        {bytes({'a', 0, '\n', 0, 'b'}), bytes({'a', '\n', 0, '\n', 'b'})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addrnuls(c.in), c.out);
        // The swap is its own inverse: a,0,\n,0,b becomes a,\n,0,\n,b, and a second pass restores
        // it.
        EXPECT_EQ(addrnuls(addrnuls(c.in)), c.in);
    }
}

TEST(Addr, Range) {
    EXPECT_FALSE(addrsane(-1));
    EXPECT_TRUE(addrsane(0));
    // The range is half open: 0 up to 2^30 - 1 pass, while 2^30 itself and negatives fail.
    EXPECT_TRUE(addrsane((1 << 30) - 1));
    EXPECT_FALSE(addrsane(1 << 30));
    EXPECT_FALSE(addrsane(INT32_MIN));
    // 4000000000 lies above 2^30, so addrvalu accepts values that addrsane would refuse.
    EXPECT_EQ(addrvalu(4000000000u), 4000000000u);
    EXPECT_DEATH(addrseal(1 << 30), "addrsane\\(u\\)");
}

TEST(Adgt, DecimalAndHexDigits) {
    for (int c = 0; c < 256; ++c) {
        bool dec = c >= '0' && c <= '9';
        bool hex = dec || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        EXPECT_EQ(adgtsane(c), dec) << c;
        EXPECT_EQ(chardgit(c), dec) << c;
        EXPECT_EQ(chexsane(c), hex) << c;
        if (dec) {
            EXPECT_EQ(adgtvalu(c), c - '0');
        }
        if (hex) {
            // chexbyte drops the letter case and chexchar answers in upper case, so 'f' (102) goes
            // to 15 and returns as 'F' (70), which is 102 - 32.
            EXPECT_EQ(chexchar(chexbyte(c)), c >= 'a' ? c - 32 : c) << c;
        }
    }
    EXPECT_EQ(chexchar(10), 'A');
    EXPECT_EQ(chexchar(15), 'F');
    EXPECT_EQ(chexbyte('f'), 15);
    EXPECT_EQ(chexbyte('F'), 15);
    EXPECT_DEATH(adgtvalu('a'), "adgtsane\\(u\\)");
    EXPECT_DEATH(chexchar(-1), "u>=0");
    EXPECT_DEATH(chexchar(16), "u<16");
    EXPECT_KOLMFAIL(chexbyte('g'), "chexbyte");
}

TEST(Alow, CollationOrder) {
    struct Case {
        char c;
        // The order is not that of ASCII: '_' comes first, 'u' sits between 'r' and 's', and 'z'
        // comes before 'x' and 'y'. Code that sorts by byte value would disagree with it.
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
    // Going from index to letter and back for all 27 places shows that no two places share a
    // letter.
    for (int64_t i = 0; i < 27; ++i) EXPECT_EQ(alowfill(alowfrom(i)), i);
    EXPECT_TRUE(alowless('u', 's'));
    EXPECT_TRUE(alowmore('x', 'z'));
    EXPECT_FALSE(alowless('a', 'a'));
    EXPECT_DEATH(alowfrom(-1), "u>=0");
    EXPECT_DEATH(alowfrom(27), "u<27");
    EXPECT_KOLMFAIL(alowfill('`'), "alowfill");
    EXPECT_KOLMFAIL(alowfill('A'), "alowfill");
}

TEST(Alfa, Words) {
    EXPECT_FALSE(alfaword(""));
    EXPECT_TRUE(alfaword("a_b"));
    EXPECT_TRUE(alfaword("_"));
    EXPECT_FALSE(alfaword("aBc"));
    EXPECT_FALSE(alfaword("a1"));
    // The NUL counts as a byte of the word and is refused, so the check covers the whole string
    // and does not stop at the first NUL.
    EXPECT_FALSE(alfaword(bytes({'a', 0})));
}

TEST(Alfa, Order) {
    // Words compare letter by letter in the collation above, and a proper prefix comes first. So
    // "zz" precedes "x" because z is 24 and x is 25, and "ry" precedes "s" because r is 18 and s
    // is 20.
    struct Case {
        const char *a, *b;
        bool less, more;
    } cases[] = {
        {"", "", false, false},     {"", "a", true, false},      {"a", "", false, true},
        {"u", "s", true, false},    {"ab", "a", false, true},    {"a", "ab", true, false},
        {"abc", "abc", false, false}, {"zz", "x", true, false}, {"_", "a", true, false},
        {"ry", "s", true, false},   {"sa", "sb", true, false},
    };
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
    // As a signed byte 200 would be -56 and would pass a bare "less than 27" test, so this case
    // holds the comparison to unsigned.
    EXPECT_FALSE(blowsane(200));
    EXPECT_DEATH(blowseal(27), "blowsane\\(u\\)");
}

TEST(Bool, AdderAndSubtractor) {
    for (int carry = 0; carry < 2; ++carry)
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                // The first argument is both carry in and carry out, so each call gets a fresh
                // copy. With carry, a and b all 1 the sum bit is 1 and the carry 1, giving 1 + 2 =
                // 3.
                bool c = carry;
                bool sum = boolplus(c, a, b);
                EXPECT_EQ(int(sum) + 2 * int(c), carry + a + b);
                // The borrow works the same way but weighs -2: for 0 - 1 with a borrow of 1, the
                // difference bit is 0 and the borrow 1, giving -2.
                bool w = carry;
                bool diff = boolsubt(w, a, b);
                EXPECT_EQ(int(diff) - 2 * int(w), a - b - carry);
            }
    bool borrow = true;
    EXPECT_FALSE(boolsubt(borrow, false, true));
    EXPECT_TRUE(borrow);
    borrow = false;
    EXPECT_TRUE(boolsubt(borrow, true, false));
    EXPECT_FALSE(borrow);
}

TEST(Cite, LettersAndOperators) {
    EXPECT_EQ(citevalu('c'), 0);
    // The sixteen letters from 'c' to 'r' map to 0 through 15 by ASCII distance, and the
    // neighbours 'b' and 's' fall outside.
    EXPECT_EQ(citevalu('r'), 15);
    EXPECT_FALSE(citesane('b'));
    EXPECT_FALSE(citesane('s'));
    EXPECT_DEATH(citevalu('s'), "citesane\\(u\\)");
    const std::string ops = "{,}~!@#$%^&*<>-|+/=\\.`'\":;?";
    int members = 0;
    for (int c = 0; c < 256; ++c) {
        members += citewild(c);
        EXPECT_EQ(citewild(c), c != 0 && ops.find(char(c)) != std::string::npos) << c;
    }
    EXPECT_EQ(members, 27);
}

TEST(Ctrl, Codes) {
    EXPECT_EQ(ctrlcode(' '), 0);
    EXPECT_EQ(ctrlcode('a'), 1);
    EXPECT_EQ(ctrlcode('z'), 26);
    EXPECT_EQ(ctrlcode('_'), 31);
    EXPECT_EQ(ctrlcstr(' '), bytes({0}));
    // 'j' is the tenth letter, so its control code is 10, the newline.
    EXPECT_EQ(ctrlcstr('j'), "\n");
    EXPECT_EQ(ctrltext("abc"), "abc");
    EXPECT_FALSE(ctrlsane('A'));
    EXPECT_DEATH(ctrlcode('A'), "ctrlsane\\(u\\)");
}

TEST(Quiz, Alphabet) {
    struct Case {
        char c;
        int64_t v;
    } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'a', 10}, {'R', 27}, {'u', 28}, {'S', 29},
                 {'Y', 35}, {'~', 36}, {'"', 56}, {';', 57}, {':', 58}, {'?', 59}, {'(', 60},
                 {'}', 63}};
    for (const Case& c : cases) EXPECT_EQ(quizvalu(c.c), c.v) << c.c;
    // Every byte that passes the test has a place, and the upper-case bytes
    // and the others together fill all 64.
    bool seen[64] = {};
    for (int c = 0; c < 256; ++c) {
        // Of the 94 printing bytes four are left out, which leaves 90. Upper and lower case can
        // share a place, as 'A' and 'a' share 10, and 90 - 26 gives the 64 places.
        bool sane = c >= 33 && c <= 126 && c != ',' && c != '[' && c != ']' && c != '_';
        EXPECT_EQ(quizsane(c), sane) << c;
        if (sane) seen[quizvalu(c)] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    EXPECT_DEATH(quizvalu(200), "quizsane\\(u\\)");
    EXPECT_DEATH(quizvalu('_'), "quizsane\\(u\\)");
}

TEST(Char, Classes) {
    const std::string bind = "\n #%&'*+,-./:;<=>?@\\^|";
    const std::string spec = std::string("~!@#$%^&*<>-|+/=\\.`'\":;?()[]{}, \n");
    int specs = 0;
    for (int c = 1; c < 256; ++c) {
        EXPECT_EQ(charbind(c), bind.find(char(c)) != std::string::npos) << c;
        EXPECT_EQ(charspec(c), spec.find(char(c)) != std::string::npos) << c;
        // charjust must be the exact complement of charspec for each byte, so a byte added to one
        // class has to leave the other.
        EXPECT_NE(charjust(c), charspec(c)) << c;
        EXPECT_TRUE(charsane(c));
        specs += charspec(c);
    }
    EXPECT_EQ(specs, 33);
    EXPECT_FALSE(charbind(0));
    EXPECT_FALSE(charspec(0));
    EXPECT_TRUE(charjust(0));
    EXPECT_FALSE(charjust(' '));
    EXPECT_FALSE(charjust('\n'));
    EXPECT_TRUE(charjust('a'));
    EXPECT_TRUE(charjust('7'));
    EXPECT_TRUE(charlift('(') && charlift('[') && charlift('{') && !charlift(')'));
    EXPECT_TRUE(charfall(')') && charfall(']') && charfall('}') && !charfall('('));
    int monos = 0;
    for (int c = 0; c < 256; ++c) monos += charmono(c);
    EXPECT_EQ(monos, 5);
    EXPECT_TRUE(charmono('`') && charmono('"') && charmono('~') && charmono('$') && charmono('!'));
}

TEST(Char, OneByteAndDecimalTexts) {
    EXPECT_EQ(charcstr(0), bytes({0}));
    EXPECT_EQ(charcstr(200), bytes({200}));
    struct Case {
        int c;
        // The byte is printed as a signed 8-bit number: 200 becomes 200 - 256 = -56.
        const char* text;
    } cases[] = {{0, "0"}, {127, "127"}, {128, "-128"}, {200, "-56"}, {255, "-1"}};
    for (const Case& c : cases) EXPECT_EQ(chardcml(c.c), c.text);
}

// The pattern accepts only empty standard error, so the text passed in must not show up there.
TEST(ExitDeath, HaltsWithoutMessage) { EXPECT_DEATH(exithalt("anything"), "^$"); }

}  // namespace

/*
 * Tests small text helpers that do not depend on one another: null-ended arrays of lines, names as
 * numbers, reversed paths, number and bit-field readers, lens records and the text held in a term.
 * Tables pair inputs with expected results and name the input when a case fails. Where a helper
 * has a precondition, a death test matches the text of the failed condition, and EXPECT_KOLMFAIL
 * covers failures reported by name.
 */
#include "text/unlinked/utilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "numbers/integers.h"
#include "term/graph/annotate.h"
#include "tests/term/builders.h"
#include "tests/text/helpers.h"
#include "text/values/bytestrings.h"
#include "text/values/posts.h"

namespace {

// Copies the lines up to the null pointer that ends the array, so the result outlives argvfree.
std::vector<std::string> strings(char** a) {
    std::vector<std::string> out;
    for (char** p = a; *p; ++p) out.push_back(*p);
    return out;
}

BigNatural natural(int64_t n) { return strnpluw(strnzero(), n); }

TEST(Utilities, ArraysOfLines) {
    // A newline separates lines and a NUL becomes a newline inside one. A newline at the end
    // therefore yields one more, empty line, and empty input yields one empty line rather than
    // none.
    struct Case {
        std::string u;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\n", {"a", ""}},
        {"", {""}},
        {bytes({'x', 0, 'y', '\n', 0}), {"x\ny", "\n"}},
    };
    for (const Case& c : cases) {
        char** a = argvmake(c.u);
        EXPECT_EQ(strings(a), c.lines) << cstrdump(c.u);
        argvfree(a);
    }
    char** none = argvnone();
    EXPECT_EQ(none[0], nullptr);
    argvfree(none);
}

TEST(Utilities, Names) {
    EXPECT_EQ(cordtrim("__ab"), "ab");
    EXPECT_EQ(cordtrim("a_b"), "a_b");
    EXPECT_DEATH(cordtrim("___"), "cstrsize\\(v\\)");
    // The name ___ goes 0, 1, 3, 7, as each leading underscore doubles the value and adds one. The
    // trailing underscore in a_ is a digit 0 in base 27 instead, giving 2 * 27 = 54.
    struct Case {
        const char* name;
        int64_t value;
    } cases[] = {{"a", 2}, {"_a", 5}, {"__a", 11}, {"ab", 58}, {"", 0}, {"___", 7}, {"y", 52}, {"a_", 54}};
    for (const Case& c : cases) EXPECT_TRUE(strnsame(cordvalu(c.name), natural(c.value))) << c.name;
    EXPECT_KOLMFAIL(cordvalu("aB"), "alowfill");
}

TEST(Utilities, Paths) {
    struct Case {
        const char* rooted;
        const char* reversed;
    } cases[] = {
        {".", "."}, {"/a", "a"}, {"/a/b/c", "c/b/a"}, {"/usr/local/bin", "bin/local/usr"}, {"/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filerevs(c.rooted), c.reversed) << c.rooted;
        EXPECT_EQ(fileroot(c.reversed), c.rooted) << c.reversed;
    }
    EXPECT_EQ(filerevs("/a/"), "/a");
    EXPECT_EQ(fileroot("a"), "/a");
    // A last component "." marks a path that is not rooted, so no slash is put in front.
    EXPECT_EQ(fileroot("a/."), "./a");
    EXPECT_DEATH(filerevs(""), "u.size\\(\\)");
    EXPECT_DEATH(filerevs("a/b"), "u\\[0\\]=='/'");
}

TEST(Utilities, NumbersAndFields) {
    EXPECT_EQ(filedgts(-5), "-5");
    EXPECT_EQ(filedgts(LLONG_MIN), "-9223372036854775808");
    // Numbers 0 to 7 count from 30 and 8 to 15 from 90, the ANSI codes for normal and bright
    // foreground colours, so 15 gives 90 + 7 = 97.
    for (auto [b, n] : std::vector<std::pair<int, int>>{{0, 30}, {7, 37}, {8, 90}, {15, 97}}) EXPECT_EQ(fileansi(b), n);
    // The fields start at bits 0, 30, 60 and 62; a different value in each exposes a wrong shift.
    uint64_t w = (uint64_t(2) << 62) | (uint64_t(1) << 60) | (uint64_t(12345) << 30) | 678;
    EXPECT_EQ(filegeta(w), 678u);
    EXPECT_EQ(filegetb(w), 12345u);
    EXPECT_EQ(filegetc(w), 1u);
    EXPECT_EQ(filegetd(w), 2u);
    EXPECT_EQ(grssrule('.'), 0);
    EXPECT_EQ(grssrule(' '), 0);
    EXPECT_EQ(grssrule(','), 1);
    EXPECT_EQ(grssrule(':'), 2);
    EXPECT_EQ(grssrule(';'), 3);
    EXPECT_KOLMFAIL(grssrule('x'), "grssrule");
    for (int i = 0; i < 1000; ++i) {
        int64_t r = grssrand();
        ASSERT_GE(r, 11);
        ASSERT_LE(r, 265);
    }
}

TEST(Utilities, LensRecords) {
    // A record is a four-byte address, low byte first, then two strings, each behind a byte of 32
    // plus its length, then a bit string. So 34 announces the two bytes of ab and 32 an empty
    // string.
    std::string r = lenswrap(5, "ab", "", "\x01");
    EXPECT_EQ(r, bytes({5, 0, 0, 0, 34, 'a', 'b', 32, 1}));
    EXPECT_EQ(lensaddr(r), 5);
    EXPECT_EQ(lensfrst(r), "ab");
    EXPECT_EQ(lensnext(r), "");
    EXPECT_EQ(lensrest(r), bytes({1}));
    std::string full = lenswrap((1 << 30) - 1, std::string(63, 'x'), "yz", bytes({0xA5, 0x03}));
    EXPECT_EQ(lensaddr(full), (1 << 30) - 1);
    EXPECT_EQ(lensfrst(full), std::string(63, 'x'));
    EXPECT_EQ(lensnext(full), "yz");
    EXPECT_EQ(lensrest(full), bytes({0xA5, 0x03}));
    EXPECT_DEATH(lenswrap(-1, "", "", "\x01"), "addrsane\\(u\\)");
    EXPECT_DEATH(lenswrap(0, std::string(64, 'x'), "", "\x01"), "termsane\\(t\\)");
    EXPECT_DEATH(lenswrap(0, "", "", ""), "bitssane\\(u\\)");
    // The shortest whole record has seven bytes: four of address, two length bytes and one byte of
    // bits.
    EXPECT_DEATH(lensaddr(bytes({1, 0, 0, 0, 32, 32})), "cstrsize\\(u\\)>6");
    // Short or broken records read as far as they go, never past their end.
    struct Case {
        std::string u, first, next, rest;
    } cases[] = {
        {"", "", "", ""},
        {bytes({1, 0, 0, 0}), "", "", ""},
        {bytes({1, 0, 0, 0, 40, 'a'}), "a", "", ""},
        {bytes({1, 0, 0, 0, 10, 33, 'q', 'r'}), "", "q", "r"},
        {bytes({1, 0, 0, 0, 33, 'a', 95, 'b'}), "a", "b", ""},
        {bytes({1, 0, 0, 0, 32, 0, 'z'}), "", "", "z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lensfrst(c.u), c.first) << cstrdump(c.u);
        EXPECT_EQ(lensnext(c.u), c.next) << cstrdump(c.u);
        EXPECT_EQ(lensrest(c.u), c.rest) << cstrdump(c.u);
    }
}

TEST(Utilities, TextsOfValues) {
    // Inside the brackets, [p] stands for a newline, [q] for an opening and [r] for a closing
    // bracket.
    struct Case {
        Term v;
        bool sane;
        std::string text;
    } cases[] = {
        {Term("[a[p]b[q]]"), true, bytes({'a', '\n', 'b', '['})},
        {Term("[[r]x]"), true, "]x"},
        {Term("[]"), true, ""},
        {selfmate(Term("[a]"), Term("[p]")), true, "a\n"},
        {crclinit(bytes({'x', 0, 'y'})), true, bytes({'x', 0, 'y'})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strssane(c.v), c.sane) << c.v.u();
        EXPECT_EQ(strscstr(c.v), c.text) << c.v.u();
    }
    // Text behind an address ends at its first NUL, while the crclinit case above keeps the NUL it
    // holds.
    static const char hello[] = "hello\0tail";
    Term address = addrterm(hello);
    EXPECT_TRUE(strssane(address));
    EXPECT_EQ(strscstr(address), "hello");
    EXPECT_EQ(strscstr(ntgrleaf(0)), "");
    for (const char* bad : {"[[ab]]", "[a]b]", "[[p]]]", "[p]]"}) EXPECT_FALSE(strssane(Term(bad))) << bad;
    EXPECT_FALSE(strssane(Term("Z")));
    EXPECT_FALSE(strssane(selfmate(Term("[a]"), Term("[b]"))));
    // Misplaced "[" bytes pass the test and stop the decoding.
    for (const char* open : {"[[x]", "[a[]"}) {
        EXPECT_TRUE(strssane(Term(open))) << open;
        EXPECT_DEATH(strscstr(Term(open)), "0") << open;
    }
    EXPECT_DEATH(strscstr(Term("Z")), "m=='u'");
}

}  // namespace

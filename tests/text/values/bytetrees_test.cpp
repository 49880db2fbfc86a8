/*
 * Tests the readers of bytes and texts stored as binary trees of terms. Eight leaves under three
 * levels of J cells make a byte; further J cells join bytes into a list, with Z as the empty list,
 * and jaysstrn and jayspost read it from left to right whatever its shape. A second kind of list,
 * with K as the empty one, is turned into bracketed text by jayszits. Byte trees and byte lists
 * have their own checks, jaysokay and jaystest, and jaysgets and jaysstrn die on terms that fail
 * them.
 */
#include "text/values/bytetrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "term/graph/shapes.h"
#include "tests/text/helpers.h"
#include "tests/text/trees.h"
#include "text/values/cards.h"
#include "text/values/posts.h"
#include "text/values/wordtrees.h"

namespace {

using trees::bytetree;
using trees::cell;
using trees::octo;

Term jays(unsigned char c) { return bytetree("J", c, "I", "H"); }

TEST(BitLeaves, Tests) {
    // What follows the letter does not matter, so Hx counts as H. hilohigh is also false for terms
    // that are no bit leaf at all, so a false result alone does not prove an H.
    struct Case {
        Term leaf;
        bool sane, high;
    } cases[] = {
        {Term("H"), true, false},  {Term("I"), true, true},  {Term("Hx"), true, false},
        {Term("Ix"), true, true},  {Term("K"), false, false}, {Term(""), false, false},
        {selfmate(Term("I"), Term("I")), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hilosane(c.leaf), c.sane) << c.leaf.s();
        EXPECT_EQ(hilohigh(c.leaf), c.high) << c.leaf.s();
        EXPECT_EQ(hilopick(c.leaf, 64), c.high ? 64u : 0u) << c.leaf.s();
    }
    EXPECT_EQ(hiloshow(-5), "-5");
    EXPECT_EQ(hiloshow(INT32_MIN), "-2147483648");
    EXPECT_DEATH(hiloseal(Term("K")), "hilosane\\(s\\)");
}

TEST(ByteTrees, Shapes) {
    // The leaves run from the low bit to the high one: I H H H H H I H is 1 + 64 = 65, the letter
    // A.
    Term a = cell("J", cell("J", cell("J", Term("I"), Term("H")), cell("J", Term("H"), Term("H"))),
                  cell("J", cell("J", Term("H"), Term("H")), cell("J", Term("I"), Term("H"))));
    ASSERT_TRUE(jaysokay(a));
    EXPECT_EQ(jaysgets(a), 'A');
    EXPECT_EQ(jayslone(a), "A");
    EXPECT_EQ(jaysgets(jays(255)), 255);
    EXPECT_EQ(jaysgets(jays(0)), 0);
    Term one_k[8] = {Term("I"), Term("H"), Term("H"), Term("K"), Term("H"), Term("H"), Term("H"), Term("H")};
    EXPECT_FALSE(jaysokay(octo("J", one_k)));
    EXPECT_FALSE(jaysokay(Term("J")));
    // Right cell and right leaves, but one level deep instead of three.
    EXPECT_FALSE(jaysokay(cell("J", Term("I"), Term("H"))));
    // Every byte through its byte tree and back.
    for (int c = 0; c < 256; ++c) {
        Term tree = jays(static_cast<unsigned char>(c));
        ASSERT_TRUE(jaysokay(tree));
        ASSERT_EQ(jaysgets(tree), c);
        ASSERT_EQ(jayslone(tree), std::string(1, char(c)));
    }
    EXPECT_DEATH(jaysgets(Term("Z")), "jaysokay\\(t\\)");
}

TEST(ByteLists, Tests) {
    Term a = jays('a'), b = jays('b');
    struct Case {
        const char* what;
        Term list;
        bool sane;
        std::string bytes;
    } cases[] = {
        {"Z", Term("Z"), true, ""},
        {"Zx", Term("Zx"), true, ""},
        {"byte tree", a, true, "a"},
        {"J Z Z", cell("J", Term("Z"), Term("Z")), true, ""},
        {"J a (J Z b)", cell("J", a, cell("J", Term("Z"), b)), true, "ab"},
        {"J (J a b) (J b a)", cell("J", cell("J", a, b), cell("J", b, a)), true, "abba"},
        {"NUL and newline", cell("J", jays(0), jays('\n')), true, bytes({0, '\n'})},
        {"K", Term("K"), false, ""},
        {"H", Term("H"), false, ""},
        {"one leaf K", octo("J", {Term("I"), Term("H"), Term("H"), Term("K"), Term("H"), Term("H"), Term("H"), Term("H")}),
         false, ""},
        {"V cell", cell("V", a, b), false, ""},
        {"bad cell deep down", cell("J", a, cell("J", b, Term("K"))), false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jaystest(c.list), c.sane) << c.what;
        // The reader dies on a list that fails the test, so only sane lists are read here.
        if (c.sane) {
            EXPECT_EQ(jaysstrn(c.list), c.bytes) << c.what;
        }
    }
    EXPECT_DEATH(jaysstrn(Term("K")), "jaystest\\(t\\)");
}

// A list nested a million cells deep on either side is walked without
// recursion.
TEST(ByteLists, Deep) {
    const size_t count = 1000000;
    Term x = jays('x');
    Term left("Z"), right("Z");
    for (size_t i = 0; i < count; ++i) {
        left = cell("J", left, x);
        right = cell("J", x, right);
    }
    ASSERT_TRUE(jaystest(left));
    ASSERT_TRUE(jaystest(right));
    EXPECT_EQ(jaysstrn(left), std::string(count, 'x'));
    EXPECT_EQ(jaysstrn(right), std::string(count, 'x'));
}

// Three trees of the same shape spell a byte, and each reader takes only
// its own: the byte tree (J cells, I/H leaves), the tree a one-byte string
// unfolds to (the same under a V root) and the boolean byte tree (V cells,
// K/H leaves).
TEST(ByteTrees, ThreeEncodings) {
    // 0 and 255 have eight equal leaves, while 1 and 128 set only the lowest or the highest bit
    // and so would expose a reversed bit order.
    for (int c : {0, 1, 65, 128, 255}) {
        unsigned char b = static_cast<unsigned char>(c);
        Term tree = jays(b);
        Term unfold = crclterm(crclinit(std::string(1, char(b))));
        Term boolean = bytetree("V", b, "K", "H");
        struct Case {
            const char* what;
            Term term;
            bool jays, ress;
        } cases[] = {{"byte tree", tree, true, false}, {"unfold", unfold, false, false}, {"boolean", boolean, false, true}};
        for (const Case& k : cases) {
            EXPECT_EQ(jaysokay(k.term), k.jays) << k.what << " " << c;
            EXPECT_EQ(jaystest(k.term), k.jays) << k.what << " " << c;
            EXPECT_EQ(resssane(k.term), k.ress) << k.what << " " << c;
            EXPECT_FALSE(restsane(k.term)) << k.what << " " << c;
        }
        EXPECT_EQ(jaysgets(tree), b);
        EXPECT_EQ(ressbyte(boolean), b);
        EXPECT_TRUE(selftwin(unfold, cell("V", tree.q().r(), tree.r()))) << c;
    }
}

// Byte strings through byte lists of three shapes and back.
TEST(ByteLists, RoundTrips) {
    std::string long_text;
    // 7 and 256 share no factor, so each run of 256 steps meets every byte value once, NUL and
    // newline among them.
    for (int i = 0; i < 1000; ++i) long_text += char(i * 7 % 256);
    for (const std::string& s : {std::string(), std::string("a"), bytes({0, '\n'}), bytes({255, 0, 128}), long_text}) {
        Term left("Z"), right("Z");
        for (size_t i = 0; i < s.size(); ++i) {
            left = cell("J", left, jays(static_cast<unsigned char>(s[i])));
            // Takes the bytes from the last back to the first, so that the first one ends up
            // outermost and reading from the left gives s again.
            right = cell("J", jays(static_cast<unsigned char>(s[s.size() - 1 - i])), right);
        }
        // Halves of halves, down to one byte tree each.
        std::vector<Term> level;
        for (unsigned char c : s) level.push_back(jays(c));
        while (level.size() > 1) {
            std::vector<Term> next;
            for (size_t i = 0; i + 1 < level.size(); i += 2) next.push_back(cell("J", level[i], level[i + 1]));
            // An odd tree at the end moves up unpaired and stays last, which keeps the order: 5
            // trees become 3, then 2, then 1.
            if (level.size() % 2) next.push_back(level.back());
            level = next;
        }
        // An empty string leaves no tree to halve, so the empty list takes its place.
        Term halves = level.empty() ? Term("Z") : level[0];
        for (const Term& list : {left, right, halves}) {
            ASSERT_TRUE(jaystest(list)) << s.size();
            Term post = jayspost(list);
            EXPECT_EQ(post.u(), crclinit(s).u()) << s.size();
            EXPECT_EQ(crclcstr(post), s) << s.size();
        }
    }
    EXPECT_EQ(jayspost(Term("Z")).u(), "()");
}

TEST(CellLists, Texts) {
    // Here a J cell holds a list on the left and its last item on the right: J K K is the empty
    // list with one empty item, [[]]. A part that is neither K nor such a cell, at whatever depth,
    // makes the whole result Z.
    struct Case {
        const char* what;
        Term list;
        const char* text;
    } cases[] = {
        {"K", Term("K"), "[]"},
        {"J K K", cell("J", Term("K"), Term("K")), "[[]]"},
        {"Z", Term("Z"), "Z"},
        {"H", Term("H"), "Z"},
        {"a number", Term("5"), "Z"},
        {"V K K", cell("V", Term("K"), Term("K")), "Z"},
        {"J K H", cell("J", Term("K"), Term("H")), "Z"},
        {"J H K", cell("J", Term("H"), Term("K")), "Z"},
        {"bad deep down", cell("J", cell("J", Term("K"), cell("J", Term("K"), Term("Z"))), Term("K")), "Z"},
        {"names become characters", listcells("[ab]"), "[ab]"},
        {"at every depth", listcells("[a[xy][[z]]]"), "[a[xy][[z]]]"},
        // A text is never an item: the name of a alone stays a group.
        {"the name of a", listcells(cardbook().at("a")), "[[[]][[][]][[]]]"},
        {"groups that name nothing", listcells("[[][[]]]"), "[[][[]]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(jayszits(c.list).u(), c.text) << c.what;
    // The same cells do become the letter a once they are an item of a list.
    EXPECT_EQ(jayszits(cell("J", Term("K"), listcells(cardbook().at("a")))).u(), "[a]");
}

TEST(CellLists, LongAndDeep) {
    const size_t count = 1000000;
    Term list("K"), nest("K");
    for (size_t i = 0; i < count; ++i) {
        // Each step gives list one more empty item, while nest becomes the only item of a new
        // list. That leaves nest with count + 1 pairs of brackets, the innermost from the K it
        // started with.
        list = cell("J", list, Term("K"));
        nest = cell("J", Term("K"), nest);
    }
    std::string items;
    for (size_t i = 0; i < count; ++i) items += "[]";
    EXPECT_EQ(jayszits(list).u(), "[" + items + "]");
    EXPECT_EQ(jayszits(nest).u(), std::string(count + 1, '[') + std::string(count + 1, ']'));
}

TEST(Flip, SwapsNulAndNewline) {
    // Both bytes have to change in one pass; replacing first one and then the other would merge
    // them.
    EXPECT_EQ(jaysflip(bytes({'a', 0, 'b', '\n'})), bytes({'a', '\n', 'b', 0}));
}

TEST(DigitTerms, Table) {
    Term d1 = cell("J", Term("K"), Term("K"));
    Term d[4] = {Term("K"), d1, cell("J", Term("K"), d1), cell("J", d1, Term("K"))};
    // Both tables index d. The digits 2k and 2k + 1 use the same two entries in opposite order: 0
    // has d[0] and d[2], and 1 has d[2] and d[0].
    const int comb[10] = {0, 2, 1, 2, 0, 3, 1, 3, 2, 3};
    const int comp[10] = {2, 0, 2, 1, 3, 0, 3, 1, 3, 2};
    for (int k = 0; k < 10; ++k) {
        unsigned char c = static_cast<unsigned char>('0' + k);
        EXPECT_TRUE(selftwin(adgtcomb(c), d[comb[k]])) << k;
        EXPECT_TRUE(selftwin(adgtcomp(c), d[comp[k]])) << k;
    }
    EXPECT_DEATH(adgtcomb('a'), "adgtsane\\(u\\)");
    // The slash is the byte just before the digit 0, so it tests the lower edge of the range.
    EXPECT_DEATH(adgtcomp('/'), "adgtsane\\(u\\)");
}

}  // namespace

/*
 * Pins how bit lists are tested for shape, read, joined, reversed and turned into byte strings and
 * trees. A list stands for a number N whose bits, lowest first, are those of its cells from the
 * outside in and then those of the end leaf, whose topmost 1 closes the string. K and "0" are that
 * bare closing bit, N = 1. A natural n above 0 has N = 2n, and a "0" put before a text gives 2N +
 * 1, so "5" is 10 and "05" is 21. Readers assert the outer shape and report damage further in
 * through their result.
 */
#include "numbers/bitlists.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "numbers/numbertext.h"
#include "numbers/pairing.h"
#include "term/graph/shapes.h"
#include "tests/numbers/cells.h"
#include "tests/numbers/reference.h"
#include "text/values/posts.h"

namespace {

using cells::cell;
using cells::nought;
using cells::one;

TEST(BitLists, ShapeTest) {
    struct Case {
        const char* what;
        Term term;
        bool sane;
    } cases[] = {
        {"K", Term("K"), true},
        {"Kx", Term("Kx"), true},
        {"0", Term("0"), true},
        {"00", Term("00"), true},
        {"5x", Term("5x"), true},
        {"(J H) I", nought(Term("I")), true},
        {"(J K) K", one(Term("K")), true},
        {"I", Term("I"), false},
        {"empty", Term(""), false},
        {"(K H) K", Term("K")(Term("H"), Term("K")), false},
        {"(J I) K", cell("I", Term("K")), false},
        {"((J J) H) K", Term("J")(Term("J"))(Term("H"), Term("K")), false},
        {"(J (H H)) K", Term("J")(Term("H")(Term("H")), Term("K")), false},
        {"J K", Term("J")(Term("K")), false},
    };
    for (auto& c : cases) EXPECT_EQ(ordssane(c.term), c.sane) << c.what;
    EXPECT_DEATH(ordsbits(Term("I")), "ordssane\\(p\\)");
    EXPECT_DEATH(ordsflip(Term("I")), "ordssane\\(p\\)");
}

TEST(BitLists, Readers) {
    struct Case {
        const char* what;
        Term term;
        const char* bits;
        const char* text;
    } cases[] = {
        {"K", Term("K"), "\x01", "0"},
        {"0", Term("0"), "\x01", "0"},
        {"(J K) (J H) K", one(nought(Term("K"))), "\x05", "01"},
        {"(J H) K", nought(Term("K")), "\x02", "1"},
        {"(J K) K", one(Term("K")), "\x03", "00"},
        {"(J K) 5", one(Term("5")), "\x15", "05"},
        {"(J H) 5", nought(Term("5")), "\x14", "10"},
        {"(J H) (J K) K", nought(one(Term("K"))), "\x06", "3"},
        {"007", Term("007"), "\x3B", "007"},
        {"Kx", Term("Kx"), "\x01", "0"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(ordsbits(c.term), c.bits) << c.what;
        EXPECT_EQ(ordstext(c.term), c.text) << c.what;
        EXPECT_EQ(ordsdgts(c.term), c.text) << c.what;
    }
    // "5" is N = 10, binary 1010, so positions 1 and 3 are set. The closing bit at position 3
    // counts as a digit, and positions past it read as clear.
    for (int64_t o = 0; o < 10; ++o) EXPECT_EQ(ordsdigt(o, Term("5")), o == 1 || o == 3) << o;
    EXPECT_DEATH(ordsdigt(-1, Term("5")), "o>=0");
}

TEST(BitLists, JoinsAndReversals) {
    // The left operand gives up its closing bit and the right one keeps its own: 0, 1, 0 followed
    // by 0, 1, 0, 1 is N = 82, the text "41". K has no bits before the closing one, so it is
    // neutral.
    EXPECT_EQ(ordscats(Term("5"), Term("5")).u(), "41");
    EXPECT_EQ(ordscats(Term("K"), Term("5")).u(), "5");
    EXPECT_EQ(ordscats(one(Term("K")), Term("K")).u(), "00");
    EXPECT_EQ(ordscats(nought(Term("K")), one(Term("01"))).u(), "11");
    EXPECT_EQ(ordsflip(Term("5")).u(), "5");
    // "3" is N = 6, the bits 0, 1 under the closing bit. Reversed they are 1, 0, which is N = 5,
    // the text "01"; the closing bit stays on top.
    EXPECT_EQ(ordsflip(Term("3")).u(), "01");
    EXPECT_EQ(ordsflip(Term("K")).u(), "0");
    EXPECT_EQ(ordsflip(one(nought(Term("K")))).u(), "3");
}

// A list that passes the shape test and goes wrong further in: a bad bit, a
// cell of another shape, an end leaf that is no number text.
TEST(BitLists, MalformedBelowTheFirstCell) {
    Term bad[] = {nought(cell("I", Term("K"))), one(Term("J")(Term("K"))), nought(Term("foo")), one(Term("5x")),
                  nought(nought(Term("")))};
    for (Term& t : bad) {
        ASSERT_TRUE(ordssane(t));
        EXPECT_EQ(ordsbits(t), "");
        EXPECT_EQ(ordstext(t), "");
        EXPECT_EQ(ordscats(t, Term("5")).u(), "Z");
        EXPECT_EQ(ordscats(Term("5"), t).u(), "Z");
        EXPECT_EQ(ordsflip(t).u(), "Z");
        EXPECT_FALSE(ordsdigt(0, t));
        EXPECT_EQ(ordschar(t).u(), "Z");
        EXPECT_EQ(ordsstep(t).u(), "Z");
    }
    EXPECT_EQ(ordstext(Term("5x")), "");
    EXPECT_EQ(ordsflip(Term("5x")).u(), "Z");
}

TEST(BitLists, ByteStringsAndTrees) {
    struct Case {
        const char* what;
        Term term;
        std::string bytes;
    } cases[] = {
        {"N = 131", bitsjays("\x83"), "A"},
        {"N = 4", nought(nought(Term("K"))), std::string(2, '\0')},
        {"N = 1", Term("K"), ""},
        {"N = 2", Term("1"), std::string(1, '\0')},
        {"N = 3", Term("00"), std::string("\x01", 1)},
        {"N = 2^10", nought(Term("256")), std::string(10, '\0')},
    };
    // Among these rows N = 2^k gives k zero bytes. Such strings are built with an explicit length
    // because a literal would end at its first NUL.
    for (auto& c : cases) EXPECT_EQ(ordschar(c.term).u(), crclinit(c.bytes).u()) << c.what;
    EXPECT_EQ(ordsstep(Term("K")).u(), "[]");
    Term tree = ordsstep(Term("5"));  // N = 10: the tree of 9 = P(2, 2)
    ASSERT_TRUE(tree.p());
    EXPECT_TRUE(selftwin(tree, twostree(std::string("\x09", 1))));
    // Both halves of the pair are 2, so the two branches must be equal as trees.
    EXPECT_TRUE(selftwin(tree.q(), tree.r()));
}

// Random lists of cells over random end leaves read as the number text of
// the cells' bits followed by the end's.
TEST(BitLists, AgreesWithReference) {
    std::mt19937_64 g(103);
    for (int round = 0; round < 200; ++round) {
        std::string end = std::string(g() % 3, '0') + (g() % 4 ? ref::random_digits(g, 30) : "");
        if (end.empty()) end = "0";
        ref::Bits n;
        Term list(end);
        size_t cells = g() % 40;
        ref::Bits bits(cells);
        for (auto& b : bits) b = int(g() & 1);
        // Cells are wrapped from the last bit to the first, which leaves bits[0] outermost, where
        // reading starts.
        for (size_t i = cells; i-- > 0;) list = cell(bits[i] ? "K" : "H", list);
        n = bits;
        ref::Bits tail = ref::text_n(end);
        n.insert(n.end(), tail.begin(), tail.end());
        EXPECT_EQ(ordstext(list), ref::n_text(n)) << end << " under " << cells << " cells";
    }
}

// A list of a million cells is read, joined and reversed without a walk
// that follows its depth.
TEST(BitLists, LongList) {
    BitString bits(125000, '\x5A');
    // The closing bit lands at position 1000000, just after the 125000 * 8 bits of the cells; the
    // last check of the test reads it there.
    bits.push_back('\x01');
    Term list = bitsjays(bits);
    EXPECT_EQ(ordsbits(list), bits);
    EXPECT_EQ(ordstext(list), dgtsmake(bits));
    EXPECT_EQ(ordsflip(list).u(), dgtsmake(bitsrevs(bits)));
    EXPECT_TRUE(ordsdigt(1000000, list));
}

}  // namespace

/*
 * Checks integers held as terms, either decimal leaves or bit lists, through shape tests, sign and
 * magnitude, texts and native 64-bit readings. A plain decimal text is a natural, a "0" before a
 * nonzero one makes it negative, and K is zero like "0". In a list the first cell plays the part
 * of that leading 0: K there means negative, H positive. The cells and the end leaf spell a number
 * N, which is 2n for a natural n above 0. The last tests build lists from random bits and compare
 * them with the text of the same bits.
 */
#include "numbers/integers.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "numbers/numbertext.h"
#include "tests/numbers/cells.h"
#include "tests/numbers/reference.h"
#include "tests/term/fixture.h"

namespace {

using cells::cell;
using cells::nought;
using cells::one;

// The full bit list of seven: 1, 1, 1 over K.
Term seven() { return nought(one(one(Term("K")))); }

// The shallow tests look at the outer shape only; the full tests follow
// the bits down, and some terms pass the shallow test but are no integer
// further in. Whatever is an integer by either test passes the shallow one.
TEST(Integers, ShapeAndFullTests) {
    // Pairs the two predicates of one depth, so that a row of the table can name the depth it is
    // meant for.
    struct Test {
        const char* name;
        bool (*integer)(Term);
        bool (*natural)(Term);
    };
    const Test shape{"shape", ntgrsane, ntrlsane}, full{"full", ntgrfull, ntrlfull};
    struct Case {
        const Test& test;
        const char* what;
        Term term;
        bool integer, natural;
    } cases[] = {
        {shape, "0", Term("0"), true, true},
        {shape, "5", Term("5"), true, true},
        {shape, "05", Term("05"), true, false},
        {shape, "K", Term("K"), true, true},
        {shape, "Kx", Term("Kx"), true, true},
        {shape, "(J H) x", nought(Term("x")), true, true},
        {shape, "(J K) 5", one(Term("5")), true, false},
        {shape, "(J K) K", one(Term("K")), true, false},
        {shape, "(J K) (J H) K", one(nought(Term("K"))), true, false},
        {shape, "00", Term("00"), false, false},
        {shape, "x", Term("x"), false, false},
        {shape, "empty", Term(""), false, false},
        {shape, "(J K) (J K) K", one(one(Term("K"))), false, false},
        {shape, "(I H) K", Term("I")(Term("H"), Term("K")), false, false},
        {shape, "(J I) K", cell("I", Term("K")), false, false},
        {shape, "(J H)", Term("J")(Term("H")), false, false},
        {shape, "((J H) K) K", nought(Term("K"))(Term("K")), false, false},
        {full, "0", Term("0"), true, true},
        {full, "05", Term("05"), true, false},
        {full, "K", Term("K"), true, true},
        {full, "seven", seven(), true, true},
        {full, "(J K) 5", one(Term("5")), true, false},
        {full, "(J K) (J H) K", one(nought(Term("K"))), true, false},
        {full, "(J H) 05", nought(Term("05")), true, true},
        {full, "(J H) 007", nought(Term("007")), true, true},
        {full, "5x", Term("5x"), false, false},
        {full, "0x", Term("0x"), false, false},
        {full, "5 NUL", Term(std::string("5\0", 2)), false, false},
        {full, "(J K) K", one(Term("K")), false, false},
        {full, "(J K) 0", one(Term("0")), false, false},
        {full, "(J K) 05", one(Term("05")), false, false},
        {full, "(J H) (J I) K", nought(cell("I", Term("K"))), false, false},
        {full, "(J H) I", nought(Term("I")), false, false},
        {full, "(J H) 5x", nought(Term("5x")), false, false},
        {full, "(J H) (J H) empty", nought(nought(Term(""))), false, false},
    };
    // (J K) K shows the difference in depth: its text is "00", which is no integer, yet its outer
    // shape is that of a negative number. In (J H) 05 the leaf is just the tail of the bits, N = 2
    // * 21 = 42, so the term is the natural 21.
    for (const Case& c : cases) {
        EXPECT_EQ(c.test.integer(c.term), c.integer) << c.test.name << ": " << c.what;
        EXPECT_EQ(c.test.natural(c.term), c.natural) << c.test.name << ": " << c.what;
        // Holds for the rows of both depths: a term that counts as an integer must never be turned
        // away by the shallow test, which the readers assert.
        if (c.integer) {
            EXPECT_TRUE(ntgrsane(c.term)) << c.test.name << ": " << c.what;
        }
    }
    // The sealing functions assert the shallow test. "05" fails the second one for its sign,
    // although it is an integer.
    EXPECT_DEATH(ntgrseal(Term("x")), "ntgrsane\\(p\\)");
    EXPECT_DEATH(ntrlseal(Term("05")), "ntrlsane\\(p\\)");
}

TEST(Integers, SignZeroAndMagnitude) {
    EXPECT_TRUE(ntgrsign(Term("0")));
    EXPECT_TRUE(ntgrsign(Term("K")));
    EXPECT_FALSE(ntgrsign(Term("05")));
    // The sign is read from the first cell alone: K over 5 is negative, while seven() starts with
    // H.
    EXPECT_FALSE(ntgrsign(one(Term("5"))));
    EXPECT_TRUE(ntgrsign(seven()));
    EXPECT_TRUE(ntgrnill(Term("K")));
    EXPECT_TRUE(ntgrnill(Term("0")));
    EXPECT_TRUE(ntrlnill(Term("K")));
    EXPECT_FALSE(ntgrnill(Term("05")));
    // H over K is N = 2, the number 1. K over K is not zero either, even though its text "00" has
    // no other digit.
    EXPECT_FALSE(ntgrnill(nought(Term("K"))));
    EXPECT_FALSE(ntgrnill(one(Term("K"))));
    Term five("5"), k("K"), zero("0");
    // A term that is already a natural comes back as it is, K and "0" each in its own spelling.
    EXPECT_EQ(ntgrnorm(five), five);
    EXPECT_EQ(ntgrnorm(k), k);
    EXPECT_EQ(ntgrnorm(zero), zero);
    EXPECT_EQ(ntgrnorm(Term("05")).u(), "5");
    Term rest("5");
    // Dropping the outer K cell leaves the magnitude, so the result is the rest of the list and
    // needs no new digits.
    EXPECT_EQ(ntgrnorm(one(rest)), rest);
    Term s = seven();
    EXPECT_EQ(ntgrnorm(s), s);
}

TEST(Integers, TextsAndBits) {
    struct Case {
        const char* what;
        Term term;
        std::string text;
    } cases[] = {
        {"(J H) K", nought(Term("K")), "1"},
        {"(J H) 5", nought(Term("5")), "10"},
        {"(J H) 01", nought(Term("01")), "5"},
        {"(J K) 5", one(Term("5")), "05"},
        {"(J K) (J H) K", one(nought(Term("K"))), "01"},
        {"seven", seven(), "7"},
        {"K", Term("K"), "0"},
        {"05", Term("05"), "05"},
        {"(J K) K", one(Term("K")), "00"},
    };
    // Text and bits must describe the same number. For H over "01" the leaf is N = 5, the cell
    // doubles it to 10, and half of that is the text "5"; seven() has N = 14.
    for (const Case& c : cases) {
        EXPECT_EQ(ntgrdgts(c.term), c.text) << c.what;
        EXPECT_EQ(ntgrbits(c.term), tensbits(c.text)) << c.what;
    }
    EXPECT_EQ(ntrldgts(seven()), "7");
    // The sign is dropped and the digits are turned to least significant first, so -120 gives
    // "021". Zero gives the empty string instead of "0".
    EXPECT_EQ(ntgrdcml(Term("0120")), "021");
    EXPECT_EQ(ntgrdcml(Term("K")), "");
    EXPECT_EQ(ntgrbits(Term("K")), "\x01");
    EXPECT_EQ(ntgrbits(Term("0")), "\x01");
    // Damage to the outer shape is a broken precondition and ends the process, unlike damage
    // further in, which the next test covers.
    EXPECT_DEATH(ntgrbits(Term("x")), "ntgrsane\\(p\\)");
    EXPECT_DEATH(ntgrdgts(Term("I")(Term("H"), Term("K"))), "ntgrsane\\(p\\)");
}

// Malformed integers never stop the process: the readers give "" for the
// bits, "" for a list's text, the leaf's own text, and 0 natively.
TEST(Integers, MalformedTermsReadAsDefinedValues) {
    Term leaves[] = {Term("5x"), Term("0x")};
    for (const Term& t : leaves) {
        EXPECT_EQ(ntgrbits(t), "");
        // A leaf needs no conversion to be a text, so its own bytes come back even when they are
        // no number. Bits have to be computed and come back empty.
        EXPECT_EQ(ntgrdgts(t), t.u());
        EXPECT_EQ(ntgrlong(t), 0);
        EXPECT_EQ(ntrlword(t), 0u);
    }
    Term lists[] = {nought(cell("I", Term("K"))), nought(Term("5x")), nought(Term("I")), nought(nought(Term("")))};
    for (const Term& t : lists) {
        EXPECT_EQ(ntgrbits(t), "");
        EXPECT_EQ(ntgrdgts(t), "");
        EXPECT_EQ(ntgrdcml(t), "");
        EXPECT_EQ(ntgrlong(t), 0);
        EXPECT_EQ(ntrlword(t), 0u);
    }
    EXPECT_EQ(ntgrlong(one(Term("K"))), 0);   // text "00"
    // Here N = 2 * 21 + 1 = 43. Leaving off the two lowest bits gives 10, and the K cell makes it
    // -10, so the result is defined although the text is no integer.
    EXPECT_EQ(ntgrlong(one(Term("05"))), -10);  // text "005"
    // The native reader does not assert the shape: a wrong head or an incomplete cell gives 0.
    EXPECT_EQ(ntrlword(Term("I")(Term("H"), Term("K"))), 0u);
    EXPECT_EQ(ntrlword(Term("J")(Term("K"))), 0u);
}

// Values wrap modulo 2^64 and are then taken as signed. So 2^63 reads as INT64_MIN, and -(2^64 -
// 1) as 1. For H over 2^64 - 1 the number is 2^65 - 2, whose low 64 bits read as -2.
TEST(Integers, NativeReadings) {
    struct Case {
        const char* what;
        Term term;
        int64_t value;
    } cases[] = {
        {"05", Term("05"), -5},
        {"K", Term("K"), 0},
        {"0", Term("0"), 0},
        {"01", Term("01"), -1},
        {"2^63 - 1", Term("9223372036854775807"), INT64_MAX},
        {"-2^63", Term("09223372036854775808"), INT64_MIN},
        {"2^63", Term("9223372036854775808"), INT64_MIN},
        {"2^64 - 1", Term("18446744073709551615"), -1},
        {"-(2^64 - 1)", Term("018446744073709551615"), 1},
        {"2^64", Term("18446744073709551616"), 0},
        {"2^64 + 5", Term("18446744073709551621"), 5},
        {"-(2^64 + 5)", Term("018446744073709551621"), -5},
        {"2^200", Term("1606938044258990275541962092341162602522202993782792835301376"), 0},
        {"(J H) 01", nought(Term("01")), 5},
        {"(J K) 5", one(Term("5")), -5},
        {"seven", seven(), 7},
        {"(J H) 2^64 - 1", nought(Term("18446744073709551615")), -2},
        {"(J K) (J H) K", one(nought(Term("K"))), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ntgrlong(c.term), c.value) << c.what;
        EXPECT_EQ(ntgrword(c.term), c.value) << c.what;
        EXPECT_EQ(ntgrconv(c.term), c.value) << c.what;
        // The pointer carries the same 64 bits as the signed value, hence the detour through
        // uint64_t.
        EXPECT_EQ(ntgrpntr(c.term), reinterpret_cast<void*>(uintptr_t(uint64_t(c.value)))) << c.what;
        // The same number as a bit list reads the same.
        Term list = bitsjays(ntgrbits(c.term));
        if (ntgrsane(list)) {
            EXPECT_EQ(ntgrlong(list), c.value) << c.what << " as a list";
        }
        // The unsigned readers are compared for naturals. 2^63 shows what differs: the same bits
        // are INT64_MIN above and 2^63 here.
        if (ntrlsane(c.term)) {
            EXPECT_EQ(ntrlword(c.term), uint64_t(c.value)) << c.what;
            EXPECT_EQ(ntrllong(c.term), uint64_t(c.value)) << c.what;
            EXPECT_EQ(ntrlpntr(c.term), reinterpret_cast<void*>(uintptr_t(uint64_t(c.value)))) << c.what;
        }
    }
}

TEST(Integers, NativeLeaves) {
    struct Case {
        int64_t x;
        const char* text;
    } cases[] = {
        {0, "0"}, {5, "5"}, {-5, "05"}, {-1, "01"},
        {INT64_MAX, "9223372036854775807"}, {INT64_MIN, "09223372036854775808"},
    };
    // The extremes matter because the magnitude of INT64_MIN, 2^63, has no positive int64_t; the
    // leaf has to be written from an unsigned magnitude.
    for (const Case& c : cases) {
        EXPECT_EQ(ntgrleaf(c.x).u(), c.text);
        EXPECT_EQ(ntgrlong(ntgrleaf(c.x)), c.x);
    }
    EXPECT_EQ(ntrlleaf(0).u(), "0");
    EXPECT_EQ(ntrlleaf(65535).u(), "65535");
    EXPECT_EQ(ntrlleaf(uint64_t(INT64_MAX)).u(), "9223372036854775807");
    EXPECT_EQ(ntrlleaf(uint64_t(1) << 63).u(), "9223372036854775808");
    EXPECT_EQ(ntrlleaf(UINT64_MAX).u(), "18446744073709551615");
    EXPECT_EQ(ntrlword(ntrlleaf(UINT64_MAX)), UINT64_MAX);
    std::mt19937_64 g(41);
    for (int i = 0; i < 2000; ++i) {
        // The random shift spreads the values over many lengths, where plain 64-bit draws would
        // nearly all be long.
        int64_t x = int64_t(g() >> (g() % 64));
        if (i % 2) x = -x;
        ASSERT_EQ(ntgrlong(ntgrleaf(x)), x);
        // Subtracting in uint64_t gives the magnitude even for INT64_MIN, for which a signed
        // negation would overflow.
        ASSERT_EQ(ntgrdgts(ntgrleaf(x)), x < 0 ? "0" + std::to_string(uint64_t(0) - uint64_t(x)) : std::to_string(x));
    }
}

// Lists of random cells over random tails read as the bit strings their
// cells and tail spell, and natively as the text those bits stand for.
TEST(Integers, ListsAgreeWithTheirTexts) {
    std::mt19937_64 g(43);
    for (int i = 0; i < 1500; ++i) {
        // One tail in five is K, and about half of the others get a leading zero. Next, one round
        // in seventeen is set to the text "0".
        std::string tail = i % 5 == 0 ? "K" : std::string(g() % 2, '0') + ref::random_digits(g, 1 + g() % 60);
        if (i % 17 == 0) tail = "0";
        Term list(tail);
        // K is no digit text, so its bits, the closing 1 alone, are given directly.
        BitString tailbits = tail == "K" ? BitString("\x01") : tensbits(tail);
        std::string bits;
        for (size_t k = 1 + g() % 90; k-- > 0;) {
            bool bit = g() & 1;
            // A new cell goes round the list while its bit goes to the front of the string, so
            // bits[0] belongs to the outermost cell.
            list = cell(bit ? "K" : "H", list);
            bits.insert(bits.begin(), bit ? '1' : '0');
        }
        // Starts from the empty bit string, which is its closing bit alone. The pushes then append
        // the cells' bits in reading order, and the join with the tail supplies the rest.
        BitString cells = "\x01";
        for (char c : bits) bitspush(cells, c == '1');
        BitString want = bitscats(cells, tailbits);
        // The shallow test may refuse a list just when its first two cells are both set. A single
        // set cell over a tail has to pass, whatever the tail is.
        ASSERT_TRUE(ntgrsane(list) || bits.substr(0, 2) == "11");
        if (!ntgrsane(list)) continue;
        ASSERT_EQ(ntgrbits(list), want);
        std::string text = dgtsmake(want);
        ASSERT_EQ(ntgrdgts(list), text);
        ASSERT_EQ(ntrlword(list), dgtsword(text));
        // A text is no integer when it starts with "00", as in "005". A lone "0" is too short for
        // that and stays an integer.
        bool integer = text.size() < 2 || text[1] != '0' || text[0] != '0';
        ASSERT_EQ(ntgrfull(list), integer) << text;
        if (integer) {
            ASSERT_EQ(ntgrlong(list), ntgrlong(Term(text))) << text;
        }
        // Spells the same bits anew from the joined string, so the cells may reach further down
        // than in the list built above, and must still give the same bits.
        Term spelt = bitsjays(want);
        if (ntgrsane(spelt)) {
            ASSERT_EQ(ntgrbits(spelt), want);
        }
    }
}

// A list of a million cells is tested, read and dropped without deep
// native recursion.
TEST(Integers, MillionCellList) {
    Term list("K");
    // The cell added last, i = 999999, is outermost and divisible by 3, so the list is negative.
    // The one beneath it has i = 999998 and is clear, as the shallow test needs.
    for (int i = 0; i < 1000000; ++i) list = cell(i % 3 ? "H" : "K", std::move(list));
    EXPECT_TRUE(ntgrsane(list));
    EXPECT_TRUE(ntgrfull(list));
    // The size counts the cells' bits and leaves out the closing bit that the K at the end
    // supplies.
    EXPECT_EQ(bitssize(ntgrbits(list)), 1000000);
    uint64_t want = 0;
    // The word skips the outermost cell and takes the next 64 as its bits, lowest first. Cell k
    // from the outside was added at i = 999999 - k and is set when that is divisible by 3, so the
    // first set bit comes from k = 3 and is bit 2.
    for (int k = 1; k <= 64; ++k)
        if ((999999 - k) % 3 == 0) want |= uint64_t(1) << (k - 1);
    EXPECT_EQ(ntrlword(list), want);
}


}  // namespace

#include "builtins/access.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rowcall.h"
#include "text/values/cards.h"

namespace {

// The text expected for a character item of data. It comes from the card table, unlike a byte
// taken from a byte string, which is expected as bracketed text such as [a].
std::string name(char c) { return cardbook().at(std::string(1, c)); }

struct Case {
    const char* what;
    // The index comes first and the container second, in the argument order of look.
    Term a, b;
    std::string want;  // the result's text
};

void lookcases(const std::vector<Case>& cases) {
    // EXPECT lets the remaining cases run after a failure, and the label tells which one failed.
    for (const Case& c : cases) EXPECT_EQ(rowcall("look", c.a, c.b).u(), c.want) << c.what;
}

// Wraps a body as V (X J) body, the shape in which these rows recognise a list term. The body is K
// for an empty list or a J cell of two parts.
Term list(Term body) { return Term("V")(Term("X")(Term("J")), body); }

// A leading 0 makes an index negative, counting back from the end: on abc, 01 is -1 and gives c,
// while 04 is -4 and falls before the start. A real is indexed as 64 bits with bit 0 lowest, so 01
// and 63 both reach the sign. The double just above 1.0 differs from it in bit 0 alone, which is
// what index 064 reads.
TEST(Access, LookOnByteStringsAndReals) {
    Term abc = post("abc");
    lookcases({
        {"first byte", Term("0"), abc, "[a]"},
        {"last byte from the end", Term("01"), abc, "[c]"},
        {"one past the end", Term("3"), abc, "Z"},
        {"one before the start", Term("04"), abc, "Z"},
        {"newline escaped", Term("0"), post("\nx"), "[[p]]"},
        {"brackets escaped", Term("1"), post("[]"), "[[r]]"},
        {"NUL kept", Term("0"), post(std::string(1, '\0')), std::string("[\0]", 3)},
        {"empty", Term("0"), post(""), "Z"},
        {"real sign bit", Term("63"), real(-1.0), "K"},
        {"real sign bit from the end", Term("01"), real(-1.0), "K"},
        {"real sign of 1.0", Term("01"), real(1.0), "H"},
        {"real exponent bit", Term("52"), real(1.0), "K"},
        {"real past 63", Term("64"), real(1.0), "Z"},
        {"real below -64", Term("065"), real(1.0), "Z"},
        {"real -64 is bit 0", Term("064"), real(std::nextafter(1.0, 2.0)), "K"},
    });
}

TEST(Access, LookOnIntegersHasNoUpperBound) {
    // 5 holds the bits 1, 0, 1, 0 from bit 3 down (end marker at bit 3).
    Term five("5");
    // Negative indexes count back from the marker at bit 3, so 01 reads bit 2 and 03 reads bit 0,
    // while 04 would be bit -1 and gives Z. Above the marker the answer is H, a zero bit, and not
    // Z, unlike a byte string or a real read past its end.
    lookcases({
        {"bit 0", Term("0"), five, "H"},
        {"bit 1", Term("1"), five, "K"},
        {"the end marker", Term("3"), five, "K"},
        {"far above", Term("9"), five, "H"},
        {"last data bit", Term("01"), five, "H"},
        {"first data bit from the end", Term("03"), five, "H"},
        {"before the start", Term("04"), five, "Z"},
        {"bit list", Term("0"), cell("K", cell("H", Term("K"))), "K"},
        {"dyad zero's marker", Term("0"), Term("000"), "K"},
        {"malformed number", Term("0"), Term("5x"), "Z"},
    });
}

TEST(Access, LookOnData) {
    // Three items: a, b and the group [cd]. A group counts as one item, so index 3 is already past
    // the end.
    Term text("[ab[cd]]");
    Term r("[xyz]");
    // Also three items: a and b from the left leaf, then the whole right child as the last one.
    // Index 2 must therefore give [xyz] and not its letters.
    Term pair = Term("[ab]")(r);
    lookcases({
        {"character item", Term("0"), text, name('a')},
        {"group item", Term("2"), text, "[cd]"},
        {"group from the end", Term("01"), text, "[cd]"},
        {"one past the end", Term("3"), text, "Z"},
        {"before the start", Term("04"), text, "Z"},
        {"escape item", Term("0"), Term("[[p]x]"), "[p]"},
        {"empty", Term("0"), Term("[]"), "Z"},
        {"pair's last item", Term("2"), pair, "[xyz]"},
        {"pair's last from the end", Term("01"), pair, "[xyz]"},
        {"pair's leaf item", Term("0"), pair, name('a')},
        {"a text cut inside a group", Term("1"), Term("[a[b"), "[b"},
    });
    // Equal text would not be enough here: == holds for the same node, so the row must hand back
    // the child without copying it.
    EXPECT_EQ(rowcall("look", Term("2"), pair), r) << "the pair's own right child";
}

// A value that merely equals zero is no index: the real 0.0, the byte string "0" and the dyad 000
// all give Z, and so does a container that is no sequence.
TEST(Access, LookRefusesIndexesThatAreNoIntegers) {
    lookcases({
        {"real index", real(0.0), post("abc"), "Z"},
        {"byte-string index", post("0"), post("abc"), "Z"},
        {"dyad index", Term("000"), post("abc"), "Z"},
        {"other container", Term("0"), lambda(), "Z"},
    });
}

// An index beyond 64 bits is out of range for every container and reads a
// clear bit far above a number's marker; its low 64 bits (here 1) never
// stand in for it, in a decimal leaf or a bit list.
TEST(Access, LookIndexesBeyond64Bits) {
    Term above("18446744073709551617"), below("018446744073709551617"), first("9223372036854775808");
    Term listed = rowcall("lots", above);
    ASSERT_TRUE(listed.p());
    lookcases({
        {"byte string", above, post("abc"), "Z"},
        {"byte string, bit list index", listed, post("abc"), "Z"},
        {"byte string, first past 63 bits", first, post("abc"), "Z"},
        {"byte string from below", below, post("abc"), "Z"},
        {"real", above, real(std::nextafter(1.0, 2.0)), "Z"},
        {"real from below", below, real(1.0), "Z"},
        {"integer far above", above, Term("7"), "H"},
        {"integer, bit list index", listed, Term("7"), "H"},
        {"integer from below", below, Term("7"), "Z"},
        {"integer, the lowest index that fits", Term("09223372036854775808"), Term("7"), "Z"},
        {"data", above, Term("[abc]"), "Z"},
        {"data from below", below, Term("[abc]"), "Z"},
    });
}

// What buck gives depends on the kind: the first byte of a byte string, the items but the last of
// a text, and for numbers K or H by sign. Negative zero counts as negative for a real, whereas
// dyad zero gives K; the undefined dyad 00 gives H.
TEST(Access, BuckByKind) {
    struct {
        const char* what;
        Term x;
        std::string want;
    } cases[] = {
        {"first byte", post("xy"), "[x]"},
        {"empty byte string", post(""), "Z"},
        {"positive real", real(2.0), "K"},
        {"negative zero", real(-0.0), "H"},
        {"quiet NaN", real(std::nan("")), "K"},
        {"zero", Term("0"), "K"},
        {"K", Term("K"), "K"},
        {"negative integer", Term("07"), "H"},
        {"negative bit list", cell("K", Term("1")), "H"},
        {"dyad zero", Term("000"), "K"},
        {"undefined dyad", Term("00"), "H"},
        {"negative dyad", Term("001"), "H"},
        {"text", Term("[abc]"), "[ab]"},
        {"empty text", Term("[]"), "Z"},
        {"other", lambda(), "Z"},
    };
    for (auto& c : cases) EXPECT_EQ(rowcall("buck", c.x).u(), c.want) << c.what;
}

// For data, leaf tells empty (K) from nonempty (H), left gives the items but the last, and rght
// gives the last item. Numbers and byte strings give Z in all three, although look does index
// them.
TEST(Access, LeafLeftAndRightOnData) {
    Term r("[q]");
    Term pair = Term("[ab]")(r);
    struct {
        const char* what;
        Term x;
        std::string leaf, left, rght;
    } cases[] = {
        {"empty text", Term("[]"), "K", "Z", "Z"},
        {"text", Term("[abc]"), "H", "[ab]", name('c')},
        {"group last", Term("[a[bc]]"), "H", "[a]", "[bc]"},
        {"pair", pair, "H", "[ab]", "[q]"},
        {"integer", Term("5"), "Z", "Z", "Z"},
        {"byte string", post("ab"), "Z", "Z", "Z"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(rowcall("leaf", c.x).u(), c.leaf) << c.what;
        EXPECT_EQ(rowcall("left", c.x).u(), c.left) << c.what;
        EXPECT_EQ(rowcall("rght", c.x).u(), c.rght) << c.what;
    }
    EXPECT_EQ(rowcall("rght", pair), r);
}

TEST(Access, ListTerms) {
    Term h("h"), t("t");
    Term full = list(Term("J")(h, t));
    EXPECT_EQ(rowcall("leaf", full).u(), "H");
    // The parts come back wrapped as lists again, not as the bare h and t. The expected list is
    // built afresh, so == would compare two different nodes and fail.
    EXPECT_TRUE(selftwin(rowcall("left", full), list(h)));
    EXPECT_TRUE(selftwin(rowcall("rght", full), list(t)));

    Term empty = list(Term("K"));
    EXPECT_EQ(rowcall("leaf", empty).u(), "K");
    EXPECT_EQ(rowcall("left", empty).u(), "Z");
    EXPECT_EQ(rowcall("rght", empty).u(), "Z");

    // Any other head in the places of V, X or J, or a cell without J.
    Term wrong[] = {
        Term("W")(Term("X")(Term("J")), Term("J")(h, t)),
        Term("V")(Term("Y")(Term("J")), Term("J")(h, t)),
        Term("V")(Term("X")(Term("I")), Term("J")(h, t)),
        Term("V")(Term("X"), Term("J")(h, t)),
    };
    for (const Term& w : wrong) {
        for (const char* b : {"leaf", "left", "rght"}) EXPECT_EQ(rowcall(b, w).u(), "Z") << b;
    }
    // The head is right but the body is no J cell. leaf still answers H, since the body is not K,
    // while left and rght need the cell to split and give Z.
    Term nocell = list(Term("I")(h, t));
    EXPECT_EQ(rowcall("leaf", nocell).u(), "H");
    EXPECT_EQ(rowcall("left", nocell).u(), "Z");
    EXPECT_EQ(rowcall("rght", list(Term("h"))).u(), "Z");
}

}  // namespace

#include "builtins/compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "rowcall.h"
#include "term/graph/kinds.h"

namespace {

// One comparison: the row's name, its two operands in order, and the text of the answer.
struct Case {
    const char* name;
    Term a, b;
    const char* want;
};

void runcases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The message prints both operands, since many cases share a row name; an operand that is
        // a pair prints as empty text.
        EXPECT_EQ(rowcall(c.name, c.a, c.b).u(), c.want) << c.name << " " << c.a.u() << " " << c.b.u();
    }
}

const double nan = std::numeric_limits<double>::quiet_NaN();
// Both numbers are far past 64 bits and differ in digit count, so a row that went through a
// machine integer would fail.
const std::string big = "1" + std::string(300, '0');  // 10^300
const std::string less = std::string(299, '9');       // 10^299 - 1

// Byte strings and reals come before integers, integers before dyads, and dyads before data,
// whatever the values: the real 1000.0 is less than the integer 1. Equality does not cross kinds
// either, so 0 and the real 0.0 are not the same.
TEST(Compare, AcrossKindsOnlyTheKindOrderCounts) {
    runcases({
        {"less", post("zz"), Term("0"), "K"},
        {"less", real(1000.0), Term("1"), "K"},
        {"gteq", Term("[a]"), Term("0000"), "K"},
        {"less", Term(big), Term("00"), "K"},
        {"less", Term("0002"), Term("[]"), "K"},
        {"less", Term("[]"), post(""), "H"},
        {"gteq", Term("[]"), post(""), "K"},
        {"same", Term("0"), real(0.0), "H"},
        {"diff", Term("0"), real(0.0), "K"},
    });
}

TEST(Compare, ByteStringsByUnsignedBytes) {
    Term x = post("abc");
    // The literal "ab\0c" passed without a length ends at its NUL and arrives as ab, so it differs
    // from the four-byte string. Byte 0xC8 is 200 and sorts after d, which is 100; read as a
    // signed char it would be -56 and sort before it.
    runcases({
        {"less", post(""), post("a"), "K"},
        {"less", x, x, "H"},
        {"gteq", x, x, "K"},
        {"same", post("ab\0c"), post(std::string("ab\0c", 4)), "H"},
        {"same", post(std::string("ab\0c", 4)), post(std::string("ab\0c", 4)), "K"},
        {"less", post("\xc8"), post("d"), "H"},
        {"less", post("ab"), post("abc"), "K"},
        {"diff", post("ab"), post("ab"), "H"},
    });
}

TEST(Compare, RealsAsIeeeDoubles) {
    // A NaN makes less, gteq and same false and diff true, even against itself, so gteq must not
    // be computed as the negation of less. The two zeros are equal although their bits differ.
    runcases({
        {"less", real(nan), real(nan), "H"},
        {"gteq", real(nan), real(nan), "H"},
        {"less", real(1.0), real(nan), "H"},
        {"gteq", real(nan), real(1.0), "H"},
        {"same", real(nan), real(nan), "H"},
        {"diff", real(nan), real(nan), "K"},
        {"same", real(0.0), real(-0.0), "K"},
        {"less", real(-0.0), real(0.0), "H"},
        {"less", real(-1.5), real(2.5), "K"},
        {"gteq", real(2.5), real(2.5), "K"},
        {"diff", real(2.5), real(2.5), "H"},
    });
}

// A leading 0 is the minus sign, which turns the order by length around: 10^300 is above 10^299 -
// 1, yet their negatives compare the other way. The bare leaf K is the number 0, so it equals 0
// and is not below 01, which is -1.
TEST(Compare, IntegersExactlyInEverySignCombination) {
    // The sign marker first, then the bits of 5 from the lowest.
    Term five = cell("H", cell("K", cell("H", Term("K"))));
    runcases({
        {"less", Term("05"), Term("05"), "H"},
        {"gteq", Term("05"), Term("05"), "K"},
        {"less", Term("06"), Term("05"), "K"},
        {"same", Term("5"), five, "K"},
        {"less", five, Term("6"), "K"},
        {"same", Term("K"), Term("K"), "K"},
        {"same", Term("K"), Term("0"), "K"},
        {"less", Term("K"), Term("1"), "K"},
        {"less", Term("K"), Term("01"), "H"},
        {"less", Term(big), Term(less), "H"},
        {"less", Term(less), Term(big), "K"},
        {"less", Term("0" + big), Term("0" + less), "K"},
        {"less", Term("0" + big), Term(less), "K"},
        {"less", Term(big), Term("0" + less), "H"},
        {"gteq", Term("0" + less), Term("0" + big), "K"},
        {"same", Term(big), Term(big), "K"},
        {"diff", Term("0" + big), Term(big), "K"},
        {"less", Term("9"), Term(big), "K"},
        {"less", Term("0" + big), Term("09"), "K"},
    });
}

// By value the dyads used here run 00 (undefined), 001 (-1), 000 (0), 0001 (one half), 0000 (1)
// and 0002 (2). The order of their texts would differ, and unlike a NaN the undefined one equals
// itself.
TEST(Compare, DyadsByValueTheUndefinedOneLowest) {
    runcases({
        {"less", Term("0000"), Term("0002"), "K"},
        {"gteq", Term("0000"), Term("0002"), "H"},
        {"less", Term("0000"), Term("0000"), "H"},
        {"gteq", Term("0000"), Term("0000"), "K"},
        {"less", Term("001"), Term("000"), "K"},
        {"less", Term("00"), Term("001"), "K"},
        {"same", Term("00"), Term("00"), "K"},
        {"same", Term("0001"), Term("0001"), "K"},
        {"diff", Term("0001"), Term("0000"), "K"},
    });
}

// The escape [p] is compared by its written bytes, not as the newline it stands for: its bracket
// is 91, above Z at 90 and 9 at 57, while a newline at 10 would sort below both. A pair equals the
// text that has its right side as a group, so [a] with [b] is [a[b]] and not [ab].
TEST(Compare, DataByTheirWrittenEscapes) {
    runcases({
        {"less", Term("[a]"), Term("[a[p]]"), "K"},
        {"less", Term("[[p]]"), Term("[Z]"), "H"},
        {"less", Term("[[p]]"), Term("[9]"), "H"},
        {"same", Term("[ab]"), Term("[ab]"), "K"},
        {"same", selfmate(Term("[a]"), Term("[b]")), Term("[a[b]]"), "K"},
        {"same", selfmate(Term("[a]"), Term("[b]")), Term("[ab]"), "H"},
        {"less", Term("[]"), Term("[a]"), "K"},
    });
}

TEST(Compare, OtherAndMalformedOperandsGiveZ) {
    for (const char* name : {"less", "gteq", "same", "diff"}) {
        // A bad operand gives Z on either side and even when the other one is of another kind, as
        // with post("a") against 5x, so the order of kinds must not decide before both operands
        // are checked. The leaf " ab" begins like a real but is shorter than the nine bytes of
        // one.
        runcases({
            {name, Term("H"), Term("H"), "Z"},
            {name, lambda(), Term("1"), "Z"},
            {name, Term("1"), Term("Z"), "Z"},
            {name, Term("5x"), Term("1"), "Z"},
            {name, Term("1"), cell("K", Term("x")), "Z"},
            {name, Term(" ab"), real(1.0), "Z"},
            {name, Term("(zz)ab"), post("ab"), "Z"},
            {name, Term("00x"), Term("000"), "Z"},
            {name, post("a"), Term("5x"), "Z"},
        });
    }
}

TEST(Compare, IdentityInterningAndKinds) {
    Term x("7");
    EXPECT_EQ(rowcall("raws", x, x).u(), "K");
    // Two separate additions give equal numbers in different nodes: same answers K and raws
    // answers H until tern maps both to one shared leaf.
    Term s1 = rowcall("plus", Term("2"), Term("3")), s2 = rowcall("plus", Term("2"), Term("3"));
    EXPECT_EQ(rowcall("raws", s1, s2).u(), "H");
    EXPECT_EQ(rowcall("same", s1, s2).u(), "K");
    EXPECT_EQ(rowcall("raws", rowcall("tern", s1), rowcall("tern", s2)).u(), "K");
    Term pair = Term("V")(Term("1"), Term("2"));
    Term interned = rowcall("tern", pair);
    // Interning rebuilds the pair, so it is a new node even though its leaves are shared; the
    // right leaf is the very node that interning another 2 gives.
    EXPECT_EQ(rowcall("raws", pair, interned).u(), "H");
    EXPECT_EQ(interned.r(), rowcall("tern", Term("2")));
    EXPECT_EQ(rowcall("raws", Term("H"), lambda()).u(), "H");

    struct Kind {
        Term value;
        const char* word;
    };
    for (const Kind& k : std::vector<Kind>{{post("a"), "[post]"},
                                           {real(1.0), "[real]"},
                                           {Term("K"), "[bits]"},
                                           {Term("05"), "[bits]"},
                                           {Term("0001"), "[bits]"},
                                           {Term("[a]"), "[zits]"},
                                           {Term("[bits]"), "[zits]"},
                                           {Term("H"), "[iron]"},
                                           {Term("I"), "[iron]"},
                                           {Term("Z"), "[iron]"},
                                           {lambda(), "[iron]"}}) {
        EXPECT_EQ(rowcall("type", k.value).u(), k.word) << k.value.u();
    }
    // Asking for the type of two different numbers must give one and the same node, so programs
    // can compare kinds with raws. The word itself is data, hence the [zits] below.
    Term t1 = rowcall("type", Term("1")), t2 = rowcall("type", Term("2"));
    EXPECT_EQ(rowcall("raws", t1, t2).u(), "K");
    EXPECT_EQ(rowcall("same", t1, t2).u(), "K");
    EXPECT_EQ(rowcall("type", t1).u(), "[zits]");
}

}  // namespace

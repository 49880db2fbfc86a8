/*
 * Checks the rows that replace, slice, shorten, join and reverse containers: byte strings, reals
 * and integers seen as bits, and data texts. Expected values are mostly literal texts, with reals
 * compared by their 64-bit images where NaN would defeat ordinary equality. Some rows may change a
 * string in place, so the number of Terms holding an argument is part of the test setup, and an
 * extra holder forces a copy. Out-of-range positions and mismatched kinds answer "Z", and the last
 * test feeds broken leaves to the rows to show that they still return.
 */
#include "builtins/update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "builtins/operators.h"
#include "rowcall.h"
#include "text/values/cards.h"

namespace {

// Gives the text under which a single character appears as an item of its own; at() throws if the
// table has no entry for it.
std::string name(char c) { return cardbook().at(std::string(1, c)); }

// A real from its 64-bit image, and the image of a result.
Term image(uint64_t w) { return truemake(w); }
uint64_t imageof(const Term& t) { return trueword(t); }

// A payload real: exponent all ones, the data bits from bit 51 down, then the
// end marker.
Term payload(const std::string& bits, bool negative = false) {
    // All exponent bits are set, so the result is a NaN as long as some fraction bit is set, and
    // the end marker guarantees one. For "10", bit 51 is set, bit 50 stays clear and the marker
    // goes to bit 49. At most 51 data bits fit, which puts the marker at bit 0; a longer string
    // would shift by a negative amount.
    uint64_t w = (uint64_t(2047) << 52) | (negative ? uint64_t(1) << 63 : 0);
    int k = 51;
    for (char b : bits) {
        if (b == '1') w |= uint64_t(1) << k;
        --k;
    }
    return image(w | uint64_t(1) << k);
}

// The answer is held already computed, so building a table runs all its rows before the first
// comparison. A row that stops the process does so without its label being printed.
struct Case {
    const char* what;
    Term got;
    std::string want;
};

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(c.got.u(), c.want) << c.what;
}

// The row called with an application the test shares, so that no argument
// is seen by this call alone.
Term sharedcall(const std::string& row, const Term& app) {
    Term keep = app;
    // Calls the row's code directly, since rowcall builds an application that nobody else holds.
    return regstabl().at(row).code(app);
}

// Arguments are index, element, container. A negative index counts from the end, so -3 is the
// first byte of "abc" and -4 falls outside. The element supplies one byte: its first item if that
// is a plain character, the character that [p] or [r] stands for, or "!" for an empty element or
// another group. Unlike an insertion, index 3 on three bytes is refused.
TEST(Update, CorkOnByteStrings) {
    Term abc = post("abc");
    // Without this extra holder the rows could write into abc itself, and each later row would
    // start from an already changed string.
    Term keep = abc;  // a second holder: the string is copied
    check({
        {"first byte", rowcall("cork", Term("0"), Term("[x]"), abc), "(b)xbc"},
        {"from the end", rowcall("cork", Term("03"), Term("[x]"), abc), "(b)xbc"},
        {"empty element writes !", rowcall("cork", Term("0"), Term("[]"), abc), "(b)!bc"},
        {"escaped newline", rowcall("cork", Term("1"), Term("[[p]]"), abc), "(b)a\nc"},
        {"escaped bracket", rowcall("cork", Term("2"), Term("[[r]]"), abc), "(b)ab]"},
        {"other group writes !", rowcall("cork", Term("2"), Term("[[xy]]"), abc), "(b)ab!"},
        {"pair element", rowcall("cork", Term("2"), Term("[q]")(Term("[r]")), abc), "(b)abq"},
        {"one past the end", rowcall("cork", Term("3"), Term("[x]"), abc), "Z"},
        {"before the start", rowcall("cork", Term("04"), Term("[x]"), abc), "Z"},
        {"element no data", rowcall("cork", Term("0"), Term("K"), abc), "Z"},
        {"index no integer", rowcall("cork", real(0.0), Term("[x]"), abc), "Z"},
        {"other container", rowcall("cork", Term("0"), Term("[x]"), lambda()), "Z"},
    });
    // The table's rows have all run by now, so this shows that none of them wrote through to the
    // shared string.
    EXPECT_EQ(abc.u(), "(b)abc");
}

// Whether the write happens in place depends on who holds the string and the application, and both
// sides of that rule are checked here.
TEST(Update, CorkChangesAStringOnlyThisCallSees) {
    Term fresh = post("abc");  // held by the test and the application: as the evaluator holds it
    Term out = rowcall("cork", Term("1"), Term("[x]"), fresh);
    // The answer equals the argument and the argument's own text has changed, so no copy was made.
    EXPECT_EQ(out, fresh);
    EXPECT_EQ(fresh.u(), "(b)axc");

    // Here the string has one holder too many: the application is kept by sharedcall, so its
    // argument may still be read after the call and has to survive unchanged.
    Term other = post("abc");
    Term app = Term("cork")(Term("1"), Term("[x]"), other);
    // Drops the test's own hold, which leaves the shared application as the reason for copying.
    other = Term("Z");  // the application's argument is held by the application alone
    Term held = app.r();
    Term copy = sharedcall("cork", app);
    EXPECT_NE(copy, held);
    EXPECT_EQ(held.u(), "(b)abc");
    EXPECT_EQ(copy.u(), "(b)axc");
}

// The container is the 64-bit image: bit 63 is the sign, so setting it turns 1.0 into -1.0, and
// index -1 reaches the same bit. Elements must be the leaves K or H, not texts.
TEST(Update, CorkOnReals) {
    uint64_t one = imageof(real(1.0));
    check({
        {"sign bit", rowcall("cork", Term("63"), Term("K"), real(1.0)), realwrap(-1.0).u()},
        {"sign bit from the end", rowcall("cork", Term("01"), Term("K"), real(1.0)), realwrap(-1.0).u()},
        {"bit 0 cleared", rowcall("cork", Term("0"), Term("H"), image(one | 1)), realwrap(1.0).u()},
        {"past 63 before the element", rowcall("cork", Term("64"), Term("[x]"), real(1.0)), "Z"},
        {"below -64", rowcall("cork", Term("065"), Term("K"), real(1.0)), "Z"},
        {"element no boolean", rowcall("cork", Term("0"), Term("[x]"), real(1.0)), "Z"},
    });
    // -64 is the lowest index allowed and lands on bit 0; -65 is refused in the table above.
    EXPECT_EQ(imageof(rowcall("cork", Term("064"), Term("K"), real(1.0))), one | 1);
}

// Even words stand for half their value, so 1010 is 5. Negative indexes count the data bits only:
// -1 is bit 2, giving 1110, which is 7. Clearing the marker makes the highest bit left the new
// marker, so 0010 is 1. Setting bit 5 gives 101010, or 21, with the old marker now a data bit. "0"
// is a lone marker, and clearing it leaves nothing, hence "Z".
TEST(Update, CorkOnIntegersGrowsTheBitString) {
    // 5 is the bit string 1010: data bits 0, 1, 0 from bit 0 up, end marker at bit 3.
    check({
        {"bit 0 set", rowcall("cork", Term("0"), Term("K"), Term("5")), "001"},
        {"bit 1 kept", rowcall("cork", Term("1"), Term("K"), Term("5")), "5"},
        {"from the end", rowcall("cork", Term("01"), Term("K"), Term("5")), "7"},
        {"before the start", rowcall("cork", Term("04"), Term("K"), Term("5")), "Z"},
        {"marker cleared", rowcall("cork", Term("3"), Term("H"), Term("5")), "1"},
        {"new marker above", rowcall("cork", Term("5"), Term("K"), Term("5")), "21"},
        {"clear above the marker", rowcall("cork", Term("9"), Term("H"), Term("5")), "5"},
        {"zero left without bits", rowcall("cork", Term("0"), Term("H"), Term("0")), "Z"},
        {"element no boolean", rowcall("cork", Term("0"), Term("[x]"), Term("5")), "Z"},
        {"bit list", rowcall("cork", Term("2"), Term("K"), cell("H", Term("K"))), "3"},
        {"broken bit list", rowcall("cork", Term("0"), Term("K"), cell("K", Term("K"))), "Z"},
        {"dyad", rowcall("cork", Term("0"), Term("H"), Term("000")), "3"},
        {"past the size limit", rowcall("cork", Term(std::to_string(textmost)), Term("K"), Term("5")), "Z"},
    });
}

// The answer is an application rather than one flat text. Replacing b in "[abc]" gives "[a]"
// applied to e, applied to c, which the test takes apart with q() and r().
TEST(Update, CorkOnData) {
    Term e("[e]");
    Term out = rowcall("cork", Term("1"), e, Term("[abc]"));
    ASSERT_TRUE(out.p());
    EXPECT_TRUE(selftwin(out.q(), Term("[a]")(e)));
    EXPECT_EQ(out.r().u(), name('c'));
    // With the last item replaced nothing follows it, so q() is directly the text before it.
    check({
        {"last item", rowcall("cork", Term("01"), e, Term("[ab]")).q().u(), "[a]"},
        {"one past the end", rowcall("cork", Term("3"), e, Term("[abc]")), "Z"},
        {"before the start", rowcall("cork", Term("04"), e, Term("[abc]")), "Z"},
        {"empty container", rowcall("cork", Term("0"), e, Term("[]")), "Z"},
        {"element no data", rowcall("cork", Term("0"), Term("K"), Term("[abc]")), "Z"},
    });
}

// A slice is accepted only when start plus count is strictly less than the size. For "abc", 0 + 2
// passes while 0 + 3 and 2 + 1 do not, so the last element can never be part of a slice. Reals
// have 64 bits, so 52 + 11 = 63 is the furthest reach and the sign bit stays out. A real's slice
// is the plain number in that field, 1023 for the exponent of 1.0, while an integer's slice is a
// bit string with its own marker: bits 0 and 1 of 5 give 110, which is 3.
TEST(Update, IntoSlicesEndBeforeTheLastElement) {
    Term abc = post("abc");
    check({
        {"first two bytes", rowcall("into", Term("0"), Term("2"), abc), "(a)ab"},
        {"reaches the last byte", rowcall("into", Term("0"), Term("3"), abc), "Z"},
        {"last byte alone", rowcall("into", Term("2"), Term("1"), abc), "Z"},
        {"empty from the end", rowcall("into", Term("01"), Term("0"), abc), "()"},
        {"before the start", rowcall("into", Term("04"), Term("0"), abc), "Z"},
        {"negative count", rowcall("into", Term("0"), Term("01"), abc), "Z"},
        {"huge count", rowcall("into", Term("0"), Term("18446744073709551615"), abc), "Z"},
        {"real exponent", rowcall("into", Term("52"), Term("11"), real(1.0)), "1023"},
        {"real with the sign", rowcall("into", Term("52"), Term("12"), real(1.0)), "Z"},
        {"real bit 0", rowcall("into", Term("0"), Term("1"), real(1.0)), "0"},
        {"real from the end", rowcall("into", Term("012"), Term("11"), real(1.0)), "1023"},
        {"integer bits", rowcall("into", Term("0"), Term("2"), Term("5")), "3"},
        {"integer no bits", rowcall("into", Term("1"), Term("0"), Term("5")), "0"},
        {"integer to the end", rowcall("into", Term("0"), Term("3"), Term("5")), "Z"},
        {"dyad bits", rowcall("into", Term("1"), Term("2"), Term("0003")), "000"},
        {"data", rowcall("into", Term("1"), Term("2"), Term("[ab[cd]e]")), "[b[cd]]"},
        {"data to the end", rowcall("into", Term("2"), Term("2"), Term("[ab[cd]e]")), "Z"},
        {"data pair", rowcall("into", Term("1"), Term("1"), Term("[ab]")(Term("[c]"))), "[b]"},
        {"other", rowcall("into", Term("0"), Term("0"), lambda()), "Z"},
    });
}

// Indexes, starts and counts beyond 64 bits are out of range; their low 64
// bits (here 1) never stand in for them.
TEST(Update, IndexesAndCountsBeyond64Bits) {
    // Each value is one step past 2^64 in size, on either side of zero. The other arguments are
    // chosen so that an index or count of 1 would be valid on most containers here, which makes a
    // silent cut to 64 bits show up as an answer other than "Z".
    Term above("18446744073709551617"), below("018446744073709551617");
    Term abc = post("abc");
    check({
        {"cork byte string", rowcall("cork", above, Term("[x]"), abc), "Z"},
        {"cork byte string from below", rowcall("cork", below, Term("[x]"), abc), "Z"},
        {"cork real", rowcall("cork", above, Term("K"), real(1.0)), "Z"},
        {"cork integer", rowcall("cork", above, Term("K"), Term("5")), "Z"},
        {"cork integer from below", rowcall("cork", below, Term("K"), Term("5")), "Z"},
        {"cork data", rowcall("cork", above, Term("[x]"), Term("[abc]")), "Z"},
        {"cork data from below", rowcall("cork", below, Term("[x]"), Term("[abc]")), "Z"},
        {"into start", rowcall("into", above, Term("0"), abc), "Z"},
        {"into start from below", rowcall("into", below, Term("0"), abc), "Z"},
        {"into count", rowcall("into", Term("0"), above, abc), "Z"},
        {"into count of a real", rowcall("into", Term("0"), above, real(1.0)), "Z"},
        {"into count of an integer", rowcall("into", Term("0"), above, Term("5")), "Z"},
        {"into count of data", rowcall("into", Term("0"), above, Term("[abc]")), "Z"},
    });
}

// Only byte strings have a tail here; a real or a text answers "Z", and so does a string whose
// stated length does not match its bytes.
TEST(Update, TailByKind) {
    Term one = post("x");
    // Makes the one-byte row build a new string, whose empty form is "()"; shortening in place
    // would leave "(,)" instead.
    Term keep = one;
    check({
        {"one byte", rowcall("tail", one), "()"},
        {"two bytes", rowcall("tail", post("xy")), "(_)x"},
        {"empty", rowcall("tail", post("")), "Z"},
        {"real", rowcall("tail", real(1.0)), "Z"},
        {"text", rowcall("tail", Term("[ab]")), "Z"},
        {"broken length", rowcall("tail", Term("(c)ab")), "Z"},
    });
}

// The length is written in base-64 digits, most significant first, with "_" as 1 and "," as 0. 64
// is therefore "_,". One byte fewer is 63, the single digit "Y", but rewriting in place keeps two
// digits and gives ",Y".
TEST(Update, TailInPlaceKeepsTheLengthDigits) {
    Term s = post(std::string(64, 'a'));
    ASSERT_EQ(s.u().substr(0, 4), "(_,)");
    Term out = rowcall("tail", s);
    EXPECT_EQ(out, s);
    EXPECT_EQ(s.u(), "(,Y)" + std::string(63, 'a'));
    EXPECT_EQ(crclsize(s), 63);
    // Every reader takes the leading comma.
    EXPECT_EQ(rowcall("look", Term("01"), s).u(), "[a]");
    // The padded length is read as 63, and the joined string gets a freshly written length: 63 + 1
    // = 64, again "_,".
    EXPECT_EQ(rowcall("cats", s, post("b")).u(), "(_,)" + std::string(63, 'a') + "b");

    // The same rule at the smallest size: the single digit drops from 1 to 0 and stays as ",", and
    // the string then counts as empty, so a second tail answers "Z".
    Term one = post("x");
    rowcall("tail", one);
    EXPECT_EQ(one.u(), "(,)");
    EXPECT_EQ(rowcall("tail", one).u(), "Z");

    Term shared = post(std::string(64, 'a'));
    // With a second holder the result is a new string with the shortest length digits, and the
    // original keeps its 64 bytes.
    Term keep = shared;
    EXPECT_EQ(rowcall("tail", shared).u(), "(Y)" + std::string(63, 'a'));
    EXPECT_EQ(crclsize(shared), 64);
}

// Integers join as bit strings, the first operand in the low bits: 5 has the data bits 0, 1, 0 and
// 3 has 0, 1, so the result is 0, 1, 0, 0, 1 plus a marker, the word 110010, which is 25. A pair
// of texts is first flattened, its right part becoming a group.
TEST(Update, CatsJoinsOneKind) {
    check({
        {"integers", rowcall("cats", Term("5"), Term("3")), "25"},
        {"integer and dyad", rowcall("cats", Term("K"), Term("000")), "000"},
        {"byte strings", rowcall("cats", post("ab"), post("cd")), "(c)abcd"},
        {"texts", rowcall("cats", Term("[ab]"), Term("[cd]")), "[abcd]"},
        {"pair flattened", rowcall("cats", Term("[a]")(Term("[bc]")), Term("[d]")), "[a[bc]d]"},
        {"kinds differ", rowcall("cats", post("ab"), Term("[cd]")), "Z"},
        {"other", rowcall("cats", lambda(), lambda()), "Z"},
        {"reals no payload", rowcall("cats", real(1.0), real(1.0)), "Z"},
        {"infinity", rowcall("cats", real(INFINITY), payload("")), "Z"},
    });
}

// The fraction has 52 bits and one goes to the end marker, so two payloads join only if their data
// bits add up to at most 51. 30 + 30 is too many, and so is 51 + 1. The signs must match, and the
// result carries the shared sign.
TEST(Update, CatsJoinsPayloadReals) {
    std::string thirty(30, '1');
    EXPECT_EQ(rowcall("cats", payload(thirty), payload(thirty)).u(), "Z");
    EXPECT_EQ(rowcall("cats", payload("1", true), payload("1")).u(), "Z");
    EXPECT_EQ(imageof(rowcall("cats", payload(""), payload(""))), imageof(payload("")));
    EXPECT_EQ(imageof(rowcall("cats", payload("10"), payload("011"))), imageof(payload("10011")));
    EXPECT_EQ(imageof(rowcall("cats", payload("1", true), payload("0", true))), imageof(payload("10", true)));
    std::string most(51, '1');
    EXPECT_EQ(imageof(rowcall("cats", payload(most), payload(""))), imageof(payload(most)));
    EXPECT_EQ(rowcall("cats", payload(most), payload("0")).u(), "Z");
}

// Only the data bits turn round, and the marker stays on top. 6 is 1100 with data bits 0, 0, 1;
// reversed they are 1, 0, 0, making 1001, which is -2. The data bits of 5 read the same both ways.
// In a text, a group moves as a whole and keeps its inner order. Infinity has no end marker, so it
// holds no payload to reverse.
TEST(Update, FlipReverses) {
    check({
        {"byte string", rowcall("flip", post("abc")), "(b)cba"},
        {"empty byte string", rowcall("flip", post("")), "()"},
        {"integer", rowcall("flip", Term("6")), "02"},
        {"integer palindrome", rowcall("flip", Term("5")), "5"},
        {"dyad", rowcall("flip", Term("0003")), "015"},
        {"dyad list", rowcall("flip", cell("K", cell("K", Term("1")))), "7"},
        {"text", rowcall("flip", Term("[ab[cd]]")), "[[cd]ba]"},
        {"infinity", rowcall("flip", real(INFINITY)), "Z"},
        {"finite real", rowcall("flip", real(1.0)), "Z"},
        {"other", rowcall("flip", lambda()), "Z"},
    });
    EXPECT_EQ(imageof(rowcall("flip", payload("1101"))), imageof(payload("1011")));
    EXPECT_EQ(imageof(rowcall("flip", payload("", true))), imageof(payload("", true)));
    Term flipped = rowcall("flip", Term("[abc]"));
    EXPECT_EQ(flipped.u(), "[cba]");
}

}  // namespace

namespace {

// Leaves a program can build that are cut or broken: every row answers a
// value for them, whichever argument they stand in, and never stops.
TEST(Update, BrokenLeavesAnswerValues) {
    // Mixes unclosed and overclosed texts, strings with bad lengths, malformed numbers, broken bit
    // lists and a few valid empty values, so that broken and valid operands also meet each other.
    std::vector<Term> odd = {Term("[a["), Term("["), Term("[[[p"), Term("[ab"), Term("[a]]b"), Term("[]]"),
                             Term("[[p]"), Term("("), Term("(zz)a"), Term("(c)ab"), Term("5x"), Term("00x"),
                             Term(" \1"), Term("0"), Term("[]"), post(""), cell("K", Term("K")),
                             Term("J")(Term("K"), Term("x"))};
    std::vector<Term> index = {Term("0"), Term("01"), Term("1"), Term("02")};
    for (const Term& x : odd) {
        // Answers are dropped on purpose here and in the loops below: what is tested is that each
        // call returns.
        for (const char* row : {"buck", "leaf", "left", "rght", "tail", "flip"}) rowcall(row, x);
        for (const Term& i : index) {
            rowcall("look", i, x);
            rowcall("look", x, i);
            rowcall("cork", i, Term("[x]"), x);
            rowcall("cork", i, x, post("ab"));
            rowcall("cork", i, x, Term("[ab]"));
            rowcall("into", i, Term("0"), x);
            rowcall("into", Term("0"), i, x);
        }
        for (const Term& y : odd) rowcall("cats", x, y);
    }
    // An unclosed group counts as the single item "[": in "[a[" it sits at index 1, and index 2 is
    // past the end. Reversing an unclosed text writes the missing bracket.
    EXPECT_EQ(rowcall("look", Term("2"), Term("[a[")).u(), "Z");
    EXPECT_EQ(rowcall("look", Term("1"), Term("[a[")).u(), "[");
    EXPECT_EQ(rowcall("flip", Term("[ab")).u(), "[ba]");
}

}  // namespace

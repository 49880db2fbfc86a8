/*
 * Drives the arithmetic rows of the builtin table through rowcall and compares each answer's text
 * with a literal, so both the value and its exact spelling are pinned. Numbers, dyads, byte
 * strings and data texts go through the same row names, and an operand pair that a row does not
 * handle must answer "Z". The later tests hold the quick paths to the slow ones: ntgrword reads
 * short integer leaves into machine words, and a row's pair function must agree with the row
 * itself or return null.
 */
#include "builtins/operators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "builtins/table.h"
#include "numbers/arithmetic.h"
#include "rowcall.h"
#include "term/graph/kinds.h"
#include "text/values/data.h"

namespace {

// The operands and the answer are all Terms, so a row of a table can mix integers, strings and
// applications freely.
struct Case {
    const char* name;
    Term x, y;
    Term want;  // compared byte for byte
};

// Uses EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the message
// prints the name and both operands, since the line number is the same for every row.
void runcases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(rowcall(c.name, c.x, c.y).u(), c.want.u()) << c.name << " " << c.x.u() << " " << c.y.u();
    }
}

// A kind mismatch is only recorded, because gtest's ASSERT macros cannot be used in a function
// that returns a value; truereal therefore still runs on the wrong kind.
double realof(const Term& t) {
    EXPECT_EQ(sematype(t), kindreal) << t.u();
    return truereal(t);
}

// Far outside 64 bits, yet still within the range of a double, so it also serves the mixed integer
// and real sum. Its square, 10^600, would not fit a double.
const std::string big = "1" + std::string(300, '0');  // 10^300

// A leading 0 on an integer is its minus sign: "05" is -5, and "0" + big is -10^300. The leaf K
// counts as zero, both as an addend and as a divisor. In the last row the bit list 0, 1, 0 ending
// in K reads as 5, so adding 1 gives 6.
TEST(Operators, IntegersExactInEverySignCombination) {
    std::string two = "2" + std::string(300, '0');
    std::string square = "1" + std::string(600, '0');
    // Quotient and remainder round differently. 7 over -2 is -3, cut toward zero, while 7 cent -2
    // is -1, taking the divisor's sign, so quotient times divisor plus remainder need not give
    // back the dividend when signs differ. For -10^300 cent 7, 10^300 leaves 1, so the answer is 7
    // - 1 = 6. A negative exponent gives 0 even for base 1, and 0 to the power 0 is 1.
    runcases({
        {"plus", Term("2"), Term("3"), Term("5")},
        {"plus", Term("K"), Term("05"), Term("05")},
        {"plus", Term(big), Term(big), Term(two)},
        {"plus", Term("0" + big), Term(big), Term("0")},
        {"dash", Term(big), Term("0" + big), Term(two)},
        {"dash", Term("0" + big), Term(big), Term("0" + two)},
        {"mult", Term(big), Term(big), Term(square)},
        {"mult", Term("0" + big), Term(big), Term("0" + square)},
        {"mult", Term("0" + big), Term("0" + big), Term(square)},
        {"over", Term(square), Term("0" + big), Term("0" + big)},
        {"over", Term("7"), Term("02"), Term("03")},
        {"over", Term("07"), Term("2"), Term("03")},
        {"over", Term("7"), Term("0"), Term("Z")},
        {"over", Term("7"), Term("K"), Term("Z")},
        {"cent", Term("7"), Term("02"), Term("01")},
        {"cent", Term("07"), Term("2"), Term("1")},
        {"cent", Term("07"), Term("02"), Term("01")},
        {"cent", Term("6"), Term("02"), Term("0")},
        {"cent", Term("7"), Term("0"), Term("Z")},
        {"cent", Term("0" + big), Term("7"), Term("6")},
        {"powa", Term("2"), Term("01"), Term("0")},
        {"powa", Term("1"), Term("01"), Term("0")},
        {"powa", Term("0"), Term("0"), Term("1")},
        {"powa", Term("02"), Term("3"), Term("08")},
        {"powa", Term("02"), Term("2"), Term("4")},
        {"powa", Term("10"), Term("300"), Term(big)},
        {"powa", Term("010"), Term("301"), Term("0" + big + "0")},
        {"plus", cell("H", cell("K", cell("H", Term("K")))), Term("1"), Term("6")},
    });
}

// One real operand is enough to make the whole operation real, and so is a dyad beside an integer.
TEST(Operators, RealsAndMixedNumbers) {
    EXPECT_EQ(realof(rowcall("plus", Term("1"), real(2.5))), 3.5);
    EXPECT_EQ(realof(rowcall("plus", real(2.5), Term("01"))), 1.5);
    // Neither operand is a real here: the dyad "0001" stands for 0.5, and 0.5 times 3 comes back
    // as the real 1.5.
    EXPECT_EQ(realof(rowcall("mult", Term("0001"), Term("3"))), 1.5);
    // Real division follows IEEE rules, so a zero divisor gives infinity or NaN where the integer
    // rows answer "Z".
    EXPECT_EQ(realof(rowcall("over", real(1.0), real(0.0))), INFINITY);
    EXPECT_TRUE(std::isnan(realof(rowcall("cent", real(1.0), real(0.0)))));
    // The real remainder takes the dividend's sign: 7.0 cent -2.0 is 1.0, while the integers 7
    // cent -2 give -1.
    EXPECT_EQ(realof(rowcall("cent", real(7.0), real(-2.0))), 1.0);
    EXPECT_EQ(realof(rowcall("cent", real(-7.0), real(2.0))), -1.0);
    EXPECT_EQ(realof(rowcall("powa", real(2.0), real(0.5))), std::sqrt(2.0));
    EXPECT_TRUE(std::isnan(realof(rowcall("powa", real(-2.0), real(0.5)))));
    EXPECT_EQ(realof(rowcall("dash", real(1.0), Term("0000"))), 0.0);
    // Neighbouring doubles near 1e300 lie much further apart than 1, so the added 1.0 is lost in
    // rounding and exact equality holds.
    EXPECT_EQ(realof(rowcall("plus", Term(big), real(1.0))), 1e300);
}

// With "0000" as 1, "0001" as one half and "0002" as 2, the rows read 1 + 1 = 2 and 1 - 1/2 = 1/2.
// "002" is minus one half, so adding it to "0001" gives the zero "000". The bare "00" absorbs what
// it is added to, whereas adding "000" changes nothing.
TEST(Operators, DyadsAddAndSubtractOnly) {
    runcases({
        {"plus", Term("0000"), Term("0000"), Term("0002")},
        {"dash", Term("0000"), Term("0001"), Term("0001")},
        {"plus", Term("0000"), Term("00"), Term("00")},
        {"plus", Term("0001"), Term("000"), Term("0001")},
        {"plus", Term("0001"), Term("002"), Term("000")},
    });
    // Two dyads have no product, quotient, remainder or power, although a dyad times an integer is
    // answered as a real.
    for (const char* name : {"mult", "over", "cent", "powa"}) {
        EXPECT_EQ(rowcall(name, Term("0000"), Term("0002")).u(), "Z") << name;
    }
}

// For dash, the sign of the count picks the end: 1 drops the first byte of "abc", -1 the last. A
// count equal to the length leaves the empty string, and one more is "Z". The count
// -9223372036854775808 is the case whose magnitude does not fit a signed 64-bit word. An empty
// string may be repeated 9223372036854775807 times, so the limit is on the size of the result and
// not on the count. Strings holding a zero byte are built with an explicit length, because a plain
// literal would end at that byte.
TEST(Operators, ByteStringsJoinCutAndRepeat) {
    Term abc = post("abc");
    runcases({
        {"plus", post("ab"), post("c"), abc},
        {"plus", post(""), post(""), post("")},
        {"plus", post(std::string("a\0", 2)), post("b"), post(std::string("a\0b", 3))},
        {"dash", abc, Term("1"), post("bc")},
        {"dash", abc, Term("01"), post("ab")},
        {"dash", abc, Term("0"), abc},
        {"dash", abc, Term("3"), post("")},
        {"dash", abc, Term("03"), post("")},
        {"dash", abc, Term("4"), Term("Z")},
        {"dash", abc, Term("04"), Term("Z")},
        {"dash", abc, Term("09223372036854775808"), Term("Z")},
        {"dash", post(""), Term("0"), post("")},
        {"mult", abc, Term("1"), abc},
        {"mult", abc, Term("5"), post("abcabcabcabcabc")},
        {"mult", abc, Term("6"), post("abcabcabcabcabcabc")},
        {"mult", abc, Term("01"), Term("Z")},
        {"mult", abc, Term("0"), post("")},
        {"mult", post(""), Term("9223372036854775807"), post("")},
        {"dash", post("ab"), post("a"), Term("Z")},
        {"mult", post("ab"), post("a"), Term("Z")},
        {"plus", post("ab"), Term("1"), Term("Z")},
        {"dash", Term("1"), post("ab"), Term("Z")},
        {"mult", Term("2"), post("ab"), Term("Z")},
        {"plus", post("ab"), Term("[a]"), Term("Z")},
        {"over", post("ab"), post("a"), Term("Z")},
    });
}

// Texts are cut by bytes of their body, not by items: dropping one from the end of "[a[p]]"
// removes only the inner closing bracket and leaves "[a[p]". The update rows, by contrast, count a
// bracketed group as one item.
TEST(Operators, DataTextsJoinCutRepeatAndAppend) {
    runcases({
        {"plus", Term("[ab]"), Term("[c]"), Term("[abc]")},
        {"plus", Term("[]"), Term("[]"), Term("[]")},
        {"dash", Term("[abc]"), Term("1"), Term("[bc]")},
        {"dash", Term("[abc]"), Term("01"), Term("[ab]")},
        {"dash", Term("[abc]"), Term("3"), Term("[]")},
        {"dash", Term("[abc]"), Term("4"), Term("Z")},
        {"dash", Term("[a[p]]"), Term("01"), Term("[a[p]")},
        {"mult", Term("[ab]"), Term("3"), Term("[ababab]")},
        {"mult", Term("[ab]"), Term("0"), Term("[]")},
        {"mult", Term("[ab]"), Term("01"), Term("Z")},
        {"mult", Term("[ab]"), Term("[c]"), Term("Z")},
        {"over", Term("[ab]"), Term("[c]"), Term("Z")},
        {"plus", Term("[ab]"), real(1.0), Term("Z")},
    });
    // Between two texts, dash appends the second as a single group: "[ab]" and "[c]" give the body
    // ab[c], which spans three items with [c] as the last. With plus, the same operands would
    // merge into "[abc]".
    Term joined = rowcall("dash", Term("[ab]"), Term("[c]"));
    ASSERT_EQ(sematype(joined), kindzits);
    EXPECT_EQ(shotbody(joined), "ab[c]");
    EXPECT_EQ(shotrght(joined).u(), "[c]");
    EXPECT_EQ(shotspan(joined), 3);
}

// On numbers wave flips the sign, leaving "0", K and "00" as they are. On a byte string it drops
// the first byte, but on data it answers the last item, so "[a[bc]]" gives "[bc]". Empty strings
// and texts have nothing to take and answer "Z".
TEST(Operators, WaveNegatesAndTakesApart) {
    struct Wave {
        Term x;
        Term want;
    };
    for (const Wave& w : std::vector<Wave>{{Term("5"), Term("05")},
                                           {Term("05"), Term("5")},
                                           {Term("0"), Term("0")},
                                           {Term("K"), Term("K")},
                                           {Term("0" + big), Term(big)},
                                           {Term("0001"), Term("002")},
                                           {Term("002"), Term("0001")},
                                           {Term("00"), Term("00")},
                                           {post("abc"), post("bc")},
                                           {post(""), Term("Z")},
                                           {Term("[]"), Term("Z")},
                                           {Term("[a[bc]]"), Term("[bc]")},
                                           {Term("H"), Term("Z")},
                                           {Term("5x"), Term("Z")},
                                           {lambda(), Term("Z")}}) {
        EXPECT_EQ(rowcall("wave", w.x).u(), w.want.u()) << w.x.u();
    }
    // Compares bit images because 0.0 == -0.0 is true for doubles and would hide a missing sign
    // change.
    EXPECT_EQ(realxray(realof(rowcall("wave", real(0.0)))), realxray(-0.0));
    // A NaN is never equal to itself, so the words are compared: only the top bit may change, from
    // 7FF9 to FFF9, and the low payload bit must survive.
    Term nan = truemake(0x7FF9000000000001ull);
    EXPECT_EQ(trueword(rowcall("wave", nan)), 0xFFF9000000000001ull);
    // Both texts end in the same item b, so the same answer shows that what comes before the last
    // item plays no part.
    EXPECT_EQ(rowcall("wave", Term("[ab]")).u(), rowcall("wave", Term("[b]")).u());
}

// A leaf that starts like a number but holds another character, such as "5x" or "00x", must not be
// promoted to a real just because the other operand is one.
TEST(Operators, OtherAndMalformedOperandsGiveZ) {
    for (const char* name : {"plus", "dash", "mult", "over", "cent", "powa"}) {
        runcases({
            {name, Term("H"), Term("1"), Term("Z")},
            {name, Term("1"), lambda(), Term("Z")},
            {name, Term("5x"), Term("1"), Term("Z")},
            {name, Term("5x"), real(1.0), Term("Z")},
            {name, Term(" ab"), Term("1"), Term("Z")},
            {name, Term("(zz)ab"), Term("1"), Term("Z")},
            {name, Term("00x"), real(1.0), Term("Z")},
            {name, post("ab"), Term("5x"), Term("Z")},
        });
    }
}

// Results past the size bound answer "Z" at once, without allocating.
TEST(Operators, ResultsPastTheBoundGiveZ) {
    // The smallest count that takes a two-byte string past textmost: with a bound of 10 it would
    // be 6, giving 12 bytes, while 5 would still fit.
    std::string count = std::to_string(textmost / 2 + 1);
    // 18446744073709551617 is 2^64 + 1, so a count cut to 64 bits would become 1 and give a
    // plausible answer instead of "Z". Bases 1 and -1 are answered for exponents of any size,
    // since only parity matters: 10^300 is even and gives 1, while big + "1" is odd and gives -1.
    // The bit list 0, 0 ending in K is the count 2, leaving "c".
    runcases({
        {"mult", post("ab"), Term(count), Term("Z")},
        {"mult", Term("[ab]"), Term(count), Term("Z")},
        {"mult", post("a"), Term("9223372036854775807"), Term("Z")},
        {"mult", post("a"), Term("18446744073709551617"), Term("Z")},
        {"dash", post("abc"), Term("18446744073709551617"), Term("Z")},
        {"dash", post("abc"), Term("018446744073709551617"), Term("Z")},
        {"dash", Term("[abc]"), Term("18446744073709551617"), Term("Z")},
        {"dash", post("abc"), cell("H", cell("H", Term("K"))), post("c")},
        {"powa", Term("2"), Term("100000000000"), Term("Z")},
        {"powa", Term("02"), Term(big), Term("Z")},
        {"powa", Term(big), Term("100000000"), Term("Z")},
        {"powa", Term("1"), Term(big), Term("1")},
        {"powa", Term("01"), Term(big), Term("1")},
        {"powa", Term("01"), Term(big + "1"), Term("01")},
    });
    // 1000 times log10(2) is about 301.03, so 2^1000 has 302 digits.
    EXPECT_EQ(rowcall("powa", Term("2"), Term("1000")).ulen(), 302u);
}

}  // namespace

namespace {

// Short integer leaves take the builtins' native path; their answers are the
// integer operations' own, at the ends of the native range too.
TEST(Operators, ShortIntegersAnswerAsTheIntegerOperations) {
    // The longest values have 18 digits. The sum of two of them, 1999999999999999998, still fits
    // 64 bits but has 19 digits, so an answer can be longer than what the native path reads.
    const char* values[] = {"0", "1", "01", "7", "03", "10", "100000000000000000", "0100000000000000000",
                            "999999999999999999", "0999999999999999999"};
    struct Row {
        const char* name;
        Term (*want)(Term, Term);
    } rows[] = {{"plus", ntgrplus}, {"dash", ntgrdash}, {"over", ntgrover}, {"cent", ntgrcent}};
    for (const char* a : values)
        for (const char* b : values) {
            for (const Row& row : rows)
                EXPECT_EQ(rowcall(row.name, Term(a), Term(b)).u(), row.want(Term(a), Term(b)).u())
                    << row.name << " " << a << " " << b;
            // The ordering rows answer the leaves K for true and H for false, so the expected text
            // comes from the integer predicates.
            bool less = ntgrless(Term(a), Term(b)), gteq = ntgrgteq(Term(a), Term(b));
            EXPECT_EQ(rowcall("less", Term(a), Term(b)).u(), less ? "K" : "H") << a << " " << b;
            EXPECT_EQ(rowcall("gteq", Term(a), Term(b)).u(), gteq ? "K" : "H") << a << " " << b;
            // Equality is derived from the order: two integers are the same when neither is less
            // than the other.
            bool same = !less && !ntgrless(Term(b), Term(a));
            EXPECT_EQ(rowcall("same", Term(a), Term(b)).u(), same ? "K" : "H") << a << " " << b;
            EXPECT_EQ(rowcall("diff", Term(a), Term(b)).u(), same ? "H" : "K") << a << " " << b;
        }
}

// The limit is 18 digits, not the range of int64_t: 1000000000000000000 would fit a word but is
// refused. Doubled leading zeros are refused too, since they spell dyads.
TEST(Operators, OnlyShortIntegerTextsReadNatively) {
    struct Case {
        const char* text;
        bool reads;
        int64_t value;
    } cases[] = {{"0", true, 0},
                 {"5", true, 5},
                 {"05", true, -5},
                 {"999999999999999999", true, 999999999999999999},
                 {"0999999999999999999", true, -999999999999999999},
                 {"1000000000000000000", false, 0},
                 {"00", false, 0},
                 {"007", false, 0},
                 {"5x", false, 0},
                 {"", false, 0},
                 {"K", false, 0},
                 {"-5", false, 0}};
    for (const Case& c : cases) {
        // Starts at a value that no accepted case expects, so a reader that returned true without
        // writing would be noticed, even for "0".
        int64_t v = -1;
        Term t(c.text);
        EXPECT_EQ(ntgrword(t.n, v), c.reads) << c.text;
        if (c.reads) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // Two more refusals: an application is no leaf at all, and a leaf's full length counts, not
    // the part before a NUL. That literal is written in two pieces because "\02" would be read as
    // one octal escape.
    int64_t v;
    EXPECT_FALSE(ntgrword(Term("1")(Term("2")).n, v));
    // A leaf with a NUL inside its digits.
    EXPECT_FALSE(ntgrword(Term(std::string("1\0" "2", 3)).n, v));
}

}  // namespace

namespace {

// The rows' shortcuts answer what their code answers, for the operands they
// read natively, and nothing for any other.
TEST(Operators, ShortcutsAnswerAsTheirRows) {
    const char* names[] = {"plus", "dash", "over", "cent", "less", "gteq", "same", "diff"};
    const char* shorts[] = {"0", "7", "03", "999999999999999999", "0999999999999999999"};
    // Each of these falls outside the short integers in its own way: a leaf without digits, one
    // digit too many, a malformed number, a dyad, a text, a real and an application.
    const Term others[] = {Term("K"), Term("1000000000000000000"), Term("5x"), Term("00"), Term("[5]"), real(2.0),
                           Term("1")(Term("2"))};
    for (const char* name : names) {
        BuiltinPair pair = regstabl().at(name).pair;
        // Stops the test here, since a null pair would be called a few lines below.
        ASSERT_NE(pair, nullptr) << name;
        for (const char* a : shorts)
            for (const char* b : shorts) {
                Term x(a), y(b);
                // The shortcut works on bare nodes, so x and y have to stay alive as named Terms
                // across the call.
                Node* out = pair(x.n, y.n);
                std::string want = rowcall(name, x, y).u();
                if (!out) {
                    // Only a zero divisor has no shortcut among short integers.
                    EXPECT_TRUE(std::string(b) == "0" && (std::string(name) == "over" || std::string(name) == "cent"))
                        << name << " " << a << " " << b;
                    continue;
                }
                // Takes over the reference the shortcut returned, so the node is released at the
                // end of the pass without another count being added.
                Term got(out, Term::Owned::take);
                EXPECT_EQ(got.u(), want) << name << " " << a << " " << b;
            }
        // Tried on both sides, because a shortcut that checked only one operand would pass half of
        // these.
        for (const Term& x : others) {
            EXPECT_EQ(pair(x.n, Term("5").n), nullptr) << name << " " << x.u();
            EXPECT_EQ(pair(Term("5").n, x.n), nullptr) << name << " " << x.u();
        }
    }
    EXPECT_EQ(regstabl().at("mult").pair, nullptr);
}

}  // namespace

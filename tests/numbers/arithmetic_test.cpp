/*
 * Checks integer arithmetic on terms, first on worked examples and then on random values against a
 * slow schoolbook reference. An integer is a decimal text in which a leading zero marks a
 * negative, so 05 is minus five and a lone 0 is zero; the leaf K also counts as zero, and some
 * numbers are built as cells. Operations answer with a new term, and a malformed operand or a zero
 * divisor gives the leaf Z instead of stopping the program.
 */
#include "numbers/arithmetic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "tests/numbers/cells.h"
#include "tests/numbers/reference.h"

namespace {

using cells::cell;

using Binary = std::function<Term(Term, Term)>;

// Pairs an operation with the name printed when one of its cases fails.
struct Named {
    const char* name;
    Binary op;
};

// The case tables keep references to these, so they must outlive the tests.
const Named plus{"plus", ntgrplus}, dash{"dash", ntgrdash}, mult{"mult", ntgrmult}, over{"over", ntgrover},
    cent{"cent", ntgrcent}, powa{"powa", ntgrpowa};

// Zero results carry no sign, as in 0 times 05. Division drops the fraction towards zero, so 07
// over 2 is 03, while the remainder takes the sign of the divisor, so 07 by 3 leaves 2. A negative
// exponent gives 0 for every base here, 1 and 01 included, and zero to the power zero is 1. For
// the base 01 only the parity of the exponent matters, even when the exponent has 22 digits.
TEST(Arithmetic, WorkedExamples) {
    struct Case {
        const Named& op;
        Term a, b;
        const char* want;
    } cases[] = {
        {plus, Term("5"), Term("05"), "0"},
        {plus, Term("K"), Term("5"), "5"},
        {plus, cell("H", Term("01")), Term("1"), "6"},
        {plus, Term("999999999999999999"), Term("1"), "1000000000000000000"},
        {plus, Term("09999999999999999999"), Term("1"), "09999999999999999998"},
        {dash, Term("3"), Term("5"), "02"},
        {dash, Term("0"), Term("0"), "0"},
        {dash, Term("1000000000000000000000"), Term("1000000000000000000000"), "0"},
        {dash, Term("1000000000000000000000"), Term("01"), "1000000000000000000001"},
        {dash, Term("1"), Term("1000000000000000000000"), "0999999999999999999999"},
        {mult, Term("12"), Term("05"), "060"},
        {mult, Term("05"), Term("05"), "25"},
        {mult, Term("99"), Term("99"), "9801"},
        {mult, Term("0"), Term("05"), "0"},
        {mult, Term("100"), Term("0"), "0"},
        {mult, Term("K"), Term("7"), "0"},
        {mult, Term("999999999999999999"), Term("0999999999999999999"), "0999999999999999998000000000000000001"},
        {mult, Term("999999999999999999999999999"), Term("999999999"), "999999998999999999999999999000000001"},
        {mult, Term("07"), Term("123456789012345678901234567"), "0864197523086419752308641969"},
        {mult, Term("1000000000000000000000000000"), Term("010"), "010000000000000000000000000000"},
        {over, Term("7"), Term("2"), "3"},
        {over, Term("07"), Term("2"), "03"},
        {over, Term("7"), Term("02"), "03"},
        {over, Term("07"), Term("02"), "3"},
        {over, Term("12"), Term("3"), "4"},
        {over, Term("100"), Term("10"), "10"},
        {over, Term("01"), Term("2"), "0"},
        {over, Term("5"), Term("0"), "Z"},
        {over, Term("5"), Term("K"), "Z"},
        {cent, Term("7"), Term("3"), "1"},
        {cent, Term("07"), Term("3"), "2"},
        {cent, Term("7"), Term("03"), "02"},
        {cent, Term("07"), Term("03"), "01"},
        {cent, Term("6"), Term("03"), "0"},
        {cent, Term("06"), Term("3"), "0"},
        {cent, Term("06"), Term("03"), "0"},
        {cent, Term("5"), Term("0"), "Z"},
        {cent, Term("5"), Term("K"), "Z"},
        {powa, Term("2"), Term("10"), "1024"},
        {powa, Term("02"), Term("3"), "08"},
        {powa, Term("02"), Term("2"), "4"},
        {powa, Term("0"), Term("0"), "1"},
        {powa, Term("0"), Term("5"), "0"},
        {powa, Term("5"), Term("01"), "0"},
        {powa, Term("1"), Term("01"), "0"},
        {powa, Term("01"), Term("01"), "0"},
        {powa, Term("0"), Term("01"), "0"},
        {powa, Term("01"), Term("1000000000000000000001"), "01"},
        {powa, Term("01"), Term("1000000000000000000000"), "1"},
        {powa, Term("2"), Term("64"), "18446744073709551616"},
        {powa, Term("02"), Term("63"), "09223372036854775808"},
        {powa, Term("10"), Term("0"), "1"},
        {powa, Term("K"), Term("K"), "1"},
    };
    for (auto& c : cases) EXPECT_EQ(c.op.op(c.a, c.b).u(), c.want) << c.op.name << " " << c.a.u() << " " << c.b.u();
}

// Every sign combination, on native-sized and on long operands.
TEST(Arithmetic, SignsOfQuotientAndRemainder) {
    // The long dividend leaves 12345678901234567890 by magnitude. If the signs differ, that is
    // taken from the divisor, which gives 987654321098765432110, and the result then gets the
    // divisor's sign.
    const std::string big = "123456789012345678901234567890", div = "1000000000000000000000";
    struct Case {
        std::string a, b, quotient, remainder;
    } cases[] = {
        {"17", "5", "3", "2"},
        {"017", "5", "03", "3"},
        {"17", "05", "03", "03"},
        {"017", "05", "3", "02"},
        {big, div, "123456789", "12345678901234567890"},
        {"0" + big, div, "0123456789", "987654321098765432110"},
        {big, "0" + div, "0123456789", "0987654321098765432110"},
        {"0" + big, "0" + div, "123456789", "012345678901234567890"},
        {"0" + div, div, "01", "0"},
        {"5", "0" + div, "0", "0999999999999999999995"},
    };
    for (auto& c : cases) {
        // The quotient is cut towards zero but the remainder is floored, so the two rebuild the
        // dividend only if the signs agree or the remainder is zero. For 017 and 5 they are 03 and
        // 3, and 03 times 5 plus 3 is minus 12.
        EXPECT_EQ(ntgrover(Term(c.a), Term(c.b)).u(), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(ntgrcent(Term(c.a), Term(c.b)).u(), c.remainder) << c.a << " % " << c.b;
    }
    EXPECT_EQ(ntrlover(Term("100000000000000000000"), Term("7")).u(), "14285714285714285714");
    EXPECT_EQ(ntrlover(Term("7"), Term("K")).u(), "Z");
}

// Between two negatives the longer number is the smaller one, so comparing lengths alone would
// give the wrong order. Zero written as 0 and as K compares equal.
TEST(Arithmetic, Comparisons) {
    struct Case {
        Term a, b;
        bool less;
    } cases[] = {
        {Term("05"), Term("3"), true},       {Term("3"), Term("05"), false},
        {Term("05"), Term("05"), false},     {Term("07"), Term("05"), true},
        {Term("05"), Term("07"), false},     {Term("5"), Term("5"), false},
        {Term("0"), Term("K"), false},       {Term("K"), Term("1"), true},
        {cell("H", Term("01")), Term("6"), true},  // five
        {Term("0100000000000000000000"), Term("099999999999999999999"), true},
        {Term("100000000000000000000"), Term("99999999999999999999"), false},
        {Term("0100000000000000000000"), Term("5"), true},
    };
    for (auto& c : cases) {
        EXPECT_EQ(ntgrless(c.a, c.b), c.less) << c.a.u() << " < " << c.b.u();
        // For well-formed integers one comparison is the exact opposite of the other; malformed
        // operands break this, as both are then false.
        EXPECT_EQ(ntgrgteq(c.a, c.b), !c.less) << c.a.u() << " >= " << c.b.u();
    }
}

TEST(Arithmetic, Negation) {
    Term zero("0"), k("K"), five(cell("H", Term("01")));
    Term negfive(cell("K", Term("5")));
    EXPECT_EQ(ntgrflop(Term("5")).u(), "05");
    EXPECT_EQ(ntgrflop(Term("05")).u(), "5");
    // Negating either form of zero gives back an equal term, and no negative zero arises.
    EXPECT_EQ(ntgrflop(zero), zero);
    EXPECT_EQ(ntgrflop(k), k);
    EXPECT_EQ(ntgrflop(negfive).u(), "5");
    // A number built as this kind of cell is not worked out when negated. The result wraps the
    // operand, unchanged, in a term made with the leaves J and K.
    Term flipped = ntgrflop(five);
    ASSERT_TRUE(flipped.p());
    EXPECT_EQ(flipped.q().q().u(), "J");
    EXPECT_EQ(flipped.q().r().u(), "K");
    EXPECT_EQ(flipped.r(), five);
    // Adding zero makes arithmetic read the wrapped term, which shows that it stands for minus
    // five.
    EXPECT_EQ(ntgrplus(flipped, Term("0")).u(), "05");
    EXPECT_TRUE(ntgreven(Term("K")));
    EXPECT_TRUE(ntgreven(Term("012")));
    EXPECT_FALSE(ntgreven(five));
}

// A term that passes the shape test but is no integer further in never
// stops anything: it gives the failure leaf and false.
TEST(Arithmetic, MalformedOperands) {
    // The stray character sits at the end, right after the sign or in the middle, in short and in
    // long texts, so a check of only the first or last digits would miss some of them. The cells
    // fail further in, where their inner part is no number.
    Term bad[] = {Term("5x"), Term("0x"), Term("12345678901234567890123x"), Term("123456789x12345678123456789"),
                  Term("1x345678901234567890"), cell("K", Term("K")),
                  cell("H", cell("I", Term("K"))), cell("H", Term("Q"))};
    const Named* ops[] = {&plus, &dash, &mult, &over, &cent, &powa};
    for (Term& t : bad) {
        for (const Named* op : ops) {
            // Each bad term is tried on both sides, since either operand may be the one that is
            // read first.
            EXPECT_EQ(op->op(t, Term("3")).u(), "Z") << op->name << " " << t.u();
            EXPECT_EQ(op->op(Term("3"), t).u(), "Z") << op->name << " " << t.u();
        }
        EXPECT_FALSE(ntgrless(t, Term("3")));
        EXPECT_FALSE(ntgrgteq(t, Term("3")));
        EXPECT_FALSE(ntgreven(t));
    }
}

// The product is written into a leaf of exactly its length, with no length
// cached, as a long text with a leading carry digit or without one.
TEST(Arithmetic, ProductLeafLength) {
    // 3 times 3 needs one digit and 4 times 03 needs two and a sign, so the room that two
    // one-digit factors may need is left partly unused in the first case and filled in the second.
    const char* pairs[][2] = {{"3", "3"}, {"4", "03"}, {"99999999999999999999", "099999999999999999999"},
                              {"10000000000000000000", "10000000000000000000"}};
    for (auto& p : pairs) {
        Term r = ntgrmult(Term(p[0]), Term(p[1]));
        // Agreement with strlen shows that the terminator stands right after the last digit, with
        // no spare byte counted in the size.
        EXPECT_EQ(nodesize(r.n), std::strlen(r.s())) << p[0] << " * " << p[1];
        EXPECT_EQ(nodecount(r.n), 1u);
        EXPECT_EQ(nodegets(r.n), 0u);
    }
}

// The sign is dropped for zero, so the expected text never reads 00.
std::string signed_text(bool neg, const std::string& mag) { return neg && mag != "0" ? "0" + mag : mag; }

// Random values of up to a few thousand digits against the schoolbook
// reference: sums, differences, products, quotients, remainders, powers.
TEST(Arithmetic, AgreesWithSchoolbook) {
    // A fixed seed repeats the same operands on every run.
    std::mt19937_64 g(16);
    const size_t sizes[] = {3, 9, 18, 19, 27, 28, 40, 400, 3000};
    constexpr size_t nsizes = std::size(sizes);
    for (size_t rounds = 0; rounds < 60; ++rounds) {
        size_t la = sizes[g() % nsizes], lb = sizes[g() % nsizes];
        // Every tenth round gives both operands the largest size, which random choice alone would
        // seldom do.
        if (rounds % 10 == 9) la = lb = 3000;
        std::string ma = ref::random_digits(g, la), mb = ref::random_digits(g, lb);
        bool na = g() & 1, nb = g() & 1;
        Term a(signed_text(na, ma)), b(signed_text(nb, mb));
        // Only the first 30 characters go into the failure message, as an operand may have
        // thousands.
        std::string where = signed_text(na, ma).substr(0, 30) + " , " + signed_text(nb, mb).substr(0, 30);

        int c = ref::dec_cmp(ma, mb);
        // With equal signs the magnitudes are added. Otherwise the smaller is taken from the
        // larger and the larger one's sign is kept: for 3 and 05 this is 5 less 3 with the sign of
        // the second, 02.
        std::string sum = na == nb ? signed_text(na, ref::dec_add(ma, mb))
                          : c >= 0 ? signed_text(na, ref::dec_sub(ma, mb))
                                   : signed_text(nb, ref::dec_sub(mb, ma));
        EXPECT_EQ(ntgrplus(a, b).u(), sum) << where;
        // Subtracting the negated operand must give the same sum, which tests difference and
        // negation together.
        EXPECT_EQ(ntgrdash(a, ntgrflop(b)).u(), sum) << where;
        EXPECT_EQ(ntgrmult(a, b).u(), signed_text(na != nb, ref::dec_mul(ma, mb))) << where;

        std::string q, r;
        ref::dec_divmod(ma, mb, q, r);
        EXPECT_EQ(ntgrover(a, b).u(), signed_text(na != nb, q)) << where;
        // The reference divides magnitudes, so its remainder is moved to the divisor's side when
        // the signs differ: 17 and 05 leave 2, then 5 less 2 is 3, and with the divisor's sign 03.
        // A zero remainder must stay zero and is not moved.
        std::string floored = r == "0" || na == nb ? r : ref::dec_sub(mb, r);
        EXPECT_EQ(ntgrcent(a, b).u(), signed_text(nb, floored)) << where;
        // Comparing must agree with the sign of the difference.
        EXPECT_EQ(ntgrless(a, b), ntgrless(ntgrdash(a, b), Term("0"))) << where;
    }
    for (size_t rounds = 0; rounds < 30; ++rounds) {
        std::string base = ref::random_digits(g, 30);
        uint64_t e = g() % 120;
        bool neg = g() & 1;
        std::string p = "1";
        // The reference power is built by plain repeated multiplication. An exponent of 0 skips
        // the loop and leaves 1, and with at most 119 factors of about 30 digits the result stays
        // within a few thousand digits.
        for (uint64_t i = 0; i < e; ++i) p = ref::dec_mul(p, base);
        // A negative base gives a negative power only for an odd exponent.
        EXPECT_EQ(ntgrpowa(Term(signed_text(neg, base)), Term(std::to_string(e))).u(), signed_text(neg && e % 2, p))
            << base << " ^ " << e;
    }
}

}  // namespace

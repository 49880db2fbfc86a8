/*
 * Checks arithmetic on decimal digit strings stored least significant digit first, and their
 * conversion to and from binary limbs. An empty string is zero and high zeros are allowed, so one
 * value has many spellings: some tests compare exact strings to pin result lengths, others go
 * through dcmldisp or bits_of to compare values alone. Expected results come from worked examples,
 * from slow digit-by-digit forms, from the bit-vector reference and from operations that must undo
 * each other. The limb conversions use ordinary texts, most significant digit first, so rev turns
 * a text round wherever the two orders meet.
 */
#include "numbers/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "tests/numbers/reference.h"

namespace {

// Turns an ordinary decimal text into the digit order of the operations, or back: "10" becomes
// "01".
std::string rev(std::string s) {
    std::reverse(s.begin(), s.end());
    return s;
}

// Least-significant-first digits of a reference natural.
std::string digits_of(const ref::Bits& b) { return rev(ref::bits_dec(b)); }

// dcmldisp drops the high zeros first, so two strings of different length but equal value give the
// same bits. Zero becomes the empty vector.
ref::Bits bits_of(const std::string& lsd) {
    std::string d = dcmldisp(lsd);
    return d == "0" ? ref::Bits() : ref::dec_bits(d);
}

// Multiplication and long division written step by step from the
// digit-wise operations, to pin the lengths of the fast ones.
std::string stepmult(std::string a, std::string b) {
    // The shorter operand supplies the rows, so an empty operand gives no row and an empty
    // product, whatever the other one holds.
    if (b.size() < a.size()) std::swap(a, b);
    std::string r;
    // For "99" times "99" the rows are "198" (891) and "0198" (8910), and their sum is "1089",
    // that is 9801. A row of zeros keeps its length too, which is why "00" times "00" comes out as
    // "000".
    for (size_t i = 0; i < a.size(); ++i) r = dcmlplus(r, dcmlshft(dcmlmone(int8_t(dcmllord(int64_t(i), a)), b), int64_t(i)));
    return r;
}

// Long division from the top digit down. For a nonzero b, rem is below b after each step, so
// bringing down one more digit leaves a quotient digit of at most 9. Dividing "21" (12) by "3"
// picks 0 with rem "1", then brings down the 2 to make "21" and picks 4: q is "40" and rem is
// "00", both as long as a.
void stepdivide(const std::string& a, const std::string& b, std::string& q, std::string& rem) {
    q.clear();
    rem.clear();
    for (size_t i = a.size(); i-- > 0;) {
        rem.insert(rem.begin(), dcmllook(int64_t(i), a));
        int8_t d = dcmlpick(rem, b);
        q.insert(q.begin(), char('0' + d));
        rem = dcmldash(rem, dcmlmone(d, b));
    }
}

// Expected strings include their high zeros, since the length of a result is part of what is
// pinned. Division by zero has a defined answer: 9 for each digit of the dividend as quotient, and
// the dividend itself as remainder.
TEST(Decimal, WorkedExamples) {
    struct Case {
        const char* what;
        std::string got, want;
    } cases[] = {
        {"disp empty", dcmldisp(""), "0"},
        {"disp 000", dcmldisp("000"), "0"},
        {"disp 0210", dcmldisp("0210"), "120"},
        {"plus 9 1", dcmlplus("9", "1"), "01"},
        {"plus empty", dcmlplus("", ""), ""},
        {"plus keeps high zeros", dcmlplus("100", "2"), "300"},
        {"dash 01 9", dcmldash("01", "9"), "10"},
        {"mone 0 123", dcmlmone(0, "123"), "000"},
        {"mone 9 99", dcmlmone(9, "99"), "198"},
        {"over 21 3", dcmlover("21", "3"), "40"},
        {"cent 21 3", dcmlcent("21", "3"), "00"},
        {"half 7", dcmlhalf("7"), "3"},
        {"half 01", dcmlhalf("01"), "50"},
        {"powa 2 10", dcmlpowa("2", "01"), "4201"},
        {"powa x 0", dcmlpowa("73", ""), "1"},
        {"powa x 00", dcmlpowa("73", "00"), "1"},
        {"powa 1 keeps a", dcmlpowa("500", "1"), "500"},
        {"powa 3 5", dcmlpowa("3", "5"), "342"},
        {"powa 1 big", dcmlpowa("1", "99999999999999999999999"), "1"},
        {"shft 5 2", dcmlshft("5", 2), "005"},
        {"shft 123 -1", dcmlshft("123", -1), "23"},
        {"shft 1 -3", dcmlshft("1", -3), "0"},
        {"shft min", dcmlshft("1", INT64_MIN), "0"},
        {"mult 99 99", dcmlmult("99", "99"), "1089"},
        {"mult zero", dcmlmult("00", "00"), "000"},
        {"mult empty", dcmlmult("", "123"), ""},
        {"over by zero", dcmlover("21", "0"), "99"},
        {"cent by zero", dcmlcent("21", ""), "21"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_TRUE(dcmlnill(dcmlpowa("", "3")));
    // The exponent has twenty nines and does not fit in 64 bits, so the power must not depend on a
    // native count or on one multiplication per unit.
    EXPECT_TRUE(dcmlnill(dcmlpowa("00", "99999999999999999999")));
    // "5" and "50" are both five, the second with a high zero, so neither is less than the other.
    EXPECT_FALSE(dcmlless("5", "50"));
    EXPECT_TRUE(dcmllteq("5", "50"));
    EXPECT_TRUE(dcmlless("9", "01"));
    EXPECT_TRUE(dcmllone("100"));
    EXPECT_FALSE(dcmllone(""));
    EXPECT_FALSE(dcmllone("11"));
    EXPECT_TRUE(dcmleven(""));
    EXPECT_FALSE(dcmleven("3"));
    EXPECT_TRUE(dcmlnill(""));
    // A digit at the front is enough for this test, and so is no byte at all; what follows the
    // first digit is not looked at.
    EXPECT_TRUE(dcmlsane("5x"));
    EXPECT_TRUE(dcmlsane(""));
    EXPECT_FALSE(dcmlsane("x5"));
    EXPECT_EQ(dcmllook(-1, "12"), '0');
    EXPECT_EQ(dcmllook(1, "12"), '2');
    EXPECT_EQ(dcmllord(5, "12"), 0);
    EXPECT_EQ(dcmlpick("52", "8"), 3);
    EXPECT_EQ(dcmlpick("99", "1"), 9);
    DecimalDigits d = "1";
    // Writing past the end fills the gap with '0', so position 3 of "1" gives "1007".
    dcmlwrit(3, '7', d);
    EXPECT_EQ(d, "1007");
    EXPECT_EQ(dcmlnode("0210").u(), "120");
}

// These preconditions are asserted, so a breach ends the process: a difference may not go below
// zero, a multiplier must be a single digit, and a written digit needs a position of at least 0.
TEST(Decimal, Faults) {
    EXPECT_DEATH(dcmldash("1", "2"), "dcmllteq\\(r,q\\)");
    EXPECT_DEATH(dcmlmone(10, "1"), "q<10");
    EXPECT_DEATH(dcmlmone(-1, "1"), "q>=0");
    EXPECT_DEATH(dcmlseal("x"), "dcmlsane\\(u\\)");
    DecimalDigits d;
    EXPECT_DEATH(dcmlwrit(-1, '1', d), "i>=0");
    EXPECT_DEATH(dcmlwrit(0, 'x', d), "adgtsane\\(j\\)");
}

// A byte that is no digit reads as 0 everywhere and faults nowhere.
TEST(Decimal, StrayBytesReadAsZero) {
    // The stray byte still takes up its place: "5x1" is read as the digits 5, 0, 1, the number
    // 105, and "x2" below is 20.
    EXPECT_EQ(dcmldisp("5x1"), "105");
    EXPECT_EQ(dcmlplus("x", "5"), "5");
    EXPECT_EQ(dcmlmult("x2", "3"), "06");
    EXPECT_EQ(dcmlover("x2", "3"), "60");
    EXPECT_TRUE(dcmlnill("x"));
}

// Exact strings, high zeros included, against the step-by-step forms.
TEST(Decimal, LengthsFollowTheDigitwiseSteps) {
    std::mt19937_64 g(17);
    for (int i = 0; i < 600; ++i) {
        // The zeros go on after the reversal, so they are high zeros and change the length but not
        // the value.
        std::string a = rev(ref::random_digits(g, 30)) + std::string(g() % 3, '0');
        std::string b = rev(ref::random_digits(g, i % 2 ? 12 : 30)) + std::string(g() % 3, '0');
        if (i % 50 == 0) b = std::string(1 + g() % 3, '0');
        ASSERT_EQ(dcmlmult(a, b), stepmult(a, b)) << a << " " << b;
        // The steps hold the remainder below the divisor, which no remainder can satisfy for zero.
        // These rounds check the product alone.
        if (dcmlnill(b)) continue;
        std::string q, r;
        stepdivide(a, b, q, r);
        ASSERT_EQ(dcmlover(a, b), q) << a << " " << b;
        ASSERT_EQ(dcmlcent(a, b), r) << a << " " << b;
    }
}

// Values against the plain reference, large enough for the split
// multiplication and for divisors of many limbs.
TEST(Decimal, AgreesWithReference) {
    std::mt19937_64 g(23);
    for (int i = 0; i < 120; ++i) {
        size_t span = i < 100 ? 120 : 900;
        ref::Bits x = ref::dec_bits(ref::random_digits(g, span));
        ref::Bits y = ref::dec_bits(ref::random_digits(g, i % 3 ? span : 8));
        std::string a = digits_of(x), b = digits_of(y);
        ASSERT_EQ(bits_of(dcmlplus(a, b)), ref::add(x, y));
        ASSERT_EQ(bits_of(dcmlmult(a, b)), ref::mul(x, y));
        // The larger operand goes first because dcmldash asserts that its result is not negative.
        const ref::Bits& big = ref::compare(x, y) >= 0 ? x : y;
        const ref::Bits& small = ref::compare(x, y) >= 0 ? y : x;
        ASSERT_EQ(dcmlless(a, b), ref::compare(x, y) < 0);
        ASSERT_EQ(bits_of(dcmldash(digits_of(big), digits_of(small))), ref::sub(big, small));
        ref::Bits q, r;
        ref::divmod(big, small, q, r);
        ASSERT_EQ(bits_of(dcmlover(digits_of(big), digits_of(small))), q);
        ASSERT_EQ(bits_of(dcmlcent(digits_of(big), digits_of(small))), r);
        // The divisor is the bits 0, 1, lowest first, which is two.
        ref::divmod(x, ref::Bits{0, 1}, q, r);
        ASSERT_EQ(bits_of(dcmlhalf(a)), q);
    }
}

TEST(Decimal, LargeProductsMatchTheStepsAndDivideBack) {
    std::mt19937_64 g(29);
    for (size_t n : {400, 1500, 2600}) {
        std::string a = rev(ref::random_digits(g, 1) + std::string(n, '7'));
        std::string b = rev(ref::random_digits(g, n / 2 + g() % n));
        // The text built above supplies just the length of a, as its digits are drawn anew here. A
        // fixed top digit of 3 then keeps a nonzero and far above the 4 used as a remainder below.
        for (char& c : a) c = char('0' + g() % 10);
        a.back() = '3';
        std::string p = dcmlmult(a, b);
        ASSERT_EQ(p, stepmult(a, b));
        ASSERT_EQ(dcmldisp(dcmlover(p, b)), dcmldisp(a));
        ASSERT_TRUE(dcmlnill(dcmlcent(p, a)));
        ASSERT_EQ(dcmldisp(dcmlcent(dcmlplus(p, "4"), a)), "4");
    }
}

// 10^27 / (5 * 10^26 + 1): the first estimate of the quotient limb is 2,
// one too large, and the divisor is added back. Random operands practically
// never take that path with limbs of nine digits.
TEST(Decimal, QuotientLimbEstimatedOneTooLarge) {
    std::string a = std::string(27, '0') + "1";
    std::string b = "1" + std::string(25, '0') + "5";
    // The results keep the 28 digits of the dividend: the quotient is 1 under 27 high zeros, and
    // the remainder 5 * 10^26 - 1 is a 4 above 26 nines, with one high zero.
    EXPECT_EQ(dcmlover(a, b), "1" + std::string(27, '0'));
    EXPECT_EQ(dcmlcent(a, b), std::string(26, '9') + "40");
}

// Binary to decimal, by Horner's scheme and by splitting, inverts the
// reading of decimal texts (itself split above a few thousand digits).
TEST(Decimal, BinaryToDecimalRoundTrip) {
    std::mt19937_64 g(5);
    for (int i = 0; i < 300; ++i) {
        std::string d = ref::random_digits(g, i < 280 ? 400 : 40000);
        Limbs a = limbread(d);
        ASSERT_EQ(dcmlbins(a), d);
        // Short texts are also compared with the reference, so that an error which reading and
        // writing share cannot cancel out.
        if (d.size() <= 400) {
            ASSERT_EQ(ref::bits_dec(ref::bytes_bits(limbmake(a))), d);
        }
    }
    // Zero is written as the empty string, not as "0", with or without limbs. Limbs run from the
    // lowest up, so {0, 1} is 2^64.
    EXPECT_EQ(dcmlbins({}), "");
    EXPECT_EQ(dcmlbins({0, 0}), "");
    EXPECT_EQ(dcmlbins({0, 1}), "18446744073709551616");
    Limbs ones(200, ~uint64_t(0));
    std::string nines = dcmlbins(ones);
    ASSERT_EQ(limbread(nines), ones);
}

// Long numbers, whose conversions split by powers that are multiplied by
// transforms: random texts read and written back, powers of ten, and powers
// of two (and all ones below them) against decimal powers, which take no
// radix conversion.
TEST(Decimal, LongConversionsRoundTrip) {
    std::mt19937_64 g(7);
    for (size_t digits : {30000, 250000}) {
        std::string d(digits, '0');
        // The first digit must not be 0, since a leading zero would not come back from the limbs.
        d[0] = char('1' + g() % 9);
        for (size_t i = 1; i < digits; ++i) d[i] = char('0' + g() % 10);
        ASSERT_EQ(dcmlbins(limbread(d)), d) << digits;
    }
    for (size_t k : {20000, 200000}) {
        std::string ten = "1" + std::string(k, '0');
        Limbs a = limbread(ten);
        ASSERT_EQ(dcmlbins(a), ten) << k;
        // 10^k = 5^k * 2^k, and 5^k is odd.
        ASSERT_TRUE(limbshl(limbshr(a, k), k) == a && limbshr(a, k)[0] % 2 == 1) << k;
    }
    for (uint64_t k : {100000, 262144, 700000}) {
        std::string power = dcmlpowa("2", rev(std::to_string(k)));
        Limbs two = limbshl(Limbs{1}, k);
        ASSERT_EQ(dcmlbins(two), dcmldisp(power)) << k;
        ASSERT_EQ(limbread(dcmldisp(power)), two) << k;
        Limbs ones(size_t((k + 63) / 64), ~uint64_t(0));
        // For k = 100000 there are 1563 limbs and the top one keeps 32 bits. For k = 262144 the
        // limbs are full, and without the condition the shift would be by 64, which is undefined
        // for a 64-bit value.
        if (k % 64) ones.back() >>= 64 - k % 64;
        ASSERT_EQ(dcmlbins(ones), dcmldisp(dcmldash(power, "1"))) << k;
    }
}

TEST(Decimal, PowersAgreeWithRepeatedProducts) {
    for (const char* base : {"7", "21", "99999999999", "3333333333333333333333333333333333"}) {
        std::string a = rev(base), p = "1";
        for (int e = 0; e <= 40; ++e) {
            std::string got = dcmlpowa(a, rev(std::to_string(e)));
            // Compared as displayed numbers, because the two ways of multiplying may leave
            // different counts of high zeros.
            ASSERT_EQ(dcmldisp(got), dcmldisp(p)) << base << "^" << e;
            p = dcmlmult(p, a);
        }
    }
    EXPECT_EQ(dcmldisp(dcmlpowa("2", rev("1023"))).substr(0, 8), "89884656");
}

}  // namespace

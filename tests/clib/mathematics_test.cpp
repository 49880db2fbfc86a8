/*
 * Checks the math bindings by calling them by name through callrow and comparing the answers with
 * the C library's or with fixed values. Reals travel as leaves: realwrap builds an argument and
 * imageof turns an answer into its 64-bit image, so the sign of a zero and the bits of a NaN
 * count. Two tables sweep the shared inputs against direct C calls; the tests after them cover
 * known values, arguments of the wrong kind, results stored through addresses and the width at
 * which integers are read.
 */
#include "clib/mathematics.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

using One = double (*)(double);
using Two = double (*)(double, double);

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// Zeros of both signs, infinities, NaNs of both signs, subnormal, huge and
// domain-edge values: every one goes through the row and through the same C
// call here, and the two images must agree bit for bit.
const double inputs[] = {0.0,  -0.0,    1.0,     -1.0,    0.5,     -0.5,   2.5,    -2.5,   4.0,
                         1e-310, -1e-310, DBL_MAX, -DBL_MAX, DBL_MIN, 709.0,  710.0,  -745.0, 1000.0,
                         -1000.0, 3.141592653589793, 1e22, inf, -inf, nan, -nan};

// Runs the value through memory so that the compiler folds no call here.
double opaque(double x) {
    volatile double v = x;
    return v;
}

// Records a failure when the term is no real leaf but still goes on to read it, since EXPECT_TRUE
// does not return. Callers compare images instead of doubles because 0.0 == -0.0 would hide a
// wrong sign and a NaN never equals itself.
uint64_t imageof(const Term& t) {
    EXPECT_TRUE(truesane(t)) << t.u();
    return realxray(truereal(t));
}

TEST(Mathematics, OneRealAsTheCCall) {
    struct Row {
        const char* name;
        One f;
    };
    // The std functions are overloaded, so each lambda fixes the double version; having no
    // captures, it converts to the plain function pointer in Row.
    const Row rows[] = {
        {"acos", [](double x) { return std::acos(x); }},   {"asin", [](double x) { return std::asin(x); }},
        {"atan", [](double x) { return std::atan(x); }},   {"ceil", [](double x) { return std::ceil(x); }},
        {"cos", [](double x) { return std::cos(x); }},     {"cosh", [](double x) { return std::cosh(x); }},
        {"erf", [](double x) { return std::erf(x); }},     {"erfc", [](double x) { return std::erfc(x); }},
        {"exp", [](double x) { return std::exp(x); }},     {"fabs", [](double x) { return std::fabs(x); }},
        {"floor", [](double x) { return std::floor(x); }}, {"log", [](double x) { return std::log(x); }},
        {"sin", [](double x) { return std::sin(x); }},     {"sinh", [](double x) { return std::sinh(x); }},
        {"sqrt", [](double x) { return std::sqrt(x); }},   {"tan", [](double x) { return std::tan(x); }},
        {"tanh", [](double x) { return std::tanh(x); }},
    };
    for (const Row& row : rows)
        for (double x : inputs) {
            // A math call that succeeds does not reset errno to 0, so it is cleared before both
            // calls, and the binding's value is saved before the C call can overwrite it.
            errno = 0;
            uint64_t got = imageof(callrow(row.name, {realwrap(x)}));
            int goterr = errno;
            errno = 0;
            double want = row.f(opaque(x));
            EXPECT_EQ(got, realxray(want)) << row.name << "(" << x << ")";
            EXPECT_EQ(goterr, errno) << row.name << "(" << x << ")";
        }
}

TEST(Mathematics, TwoRealsAsTheCCall) {
    struct Row {
        const char* name;
        Two f;
    };
    const Row rows[] = {
        {"fmod", [](double x, double y) { return std::fmod(x, y); }},
        {"hypot", [](double x, double y) { return std::hypot(x, y); }},
        {"nextafter", [](double x, double y) { return std::nextafter(x, y); }},
        {"pow", [](double x, double y) { return std::pow(x, y); }},
    };
    // The 25 inputs are paired in both orders, 625 pairs for each function, so a binding that
    // swapped x and y would show in fmod or pow.
    for (const Row& row : rows)
        for (double x : inputs)
            for (double y : inputs) {
                errno = 0;
                uint64_t got = imageof(callrow(row.name, {realwrap(x), realwrap(y)}));
                int goterr = errno;
                errno = 0;
                double want = row.f(opaque(x), opaque(y));
                EXPECT_EQ(got, realxray(want)) << row.name << "(" << x << ", " << y << ")";
                EXPECT_EQ(goterr, errno) << row.name << "(" << x << ", " << y << ")";
            }
}

TEST(Mathematics, KnownValues) {
    struct Case {
        const char* name;
        std::vector<double> args;
        double want;
    };
    // These answers are literals, independent of the C call made here. fmod keeps the sign of its
    // first argument, so 7 with divisor -2 leaves 1, and the next double after 1.0 towards 2.0 is
    // 1.0 + DBL_EPSILON.
    const Case cases[] = {
        {"sqrt", {4.0}, 2.0},           {"log", {0.0}, -inf},          {"exp", {1000.0}, inf},
        {"floor", {-2.5}, -3.0},        {"ceil", {-2.5}, -2.0},        {"fabs", {-0.0}, 0.0},
        {"fmod", {7.0, -2.0}, 1.0},     {"pow", {2.0, 10.0}, 1024.0},  {"hypot", {3.0, 4.0}, 5.0},
        {"nextafter", {1.0, 2.0}, 1.0 + DBL_EPSILON},
    };
    for (const Case& c : cases) {
        std::vector<Term> args;
        for (double x : c.args) args.push_back(realwrap(x));
        EXPECT_EQ(imageof(callrow(c.name, args)), realxray(c.want)) << c.name;
    }
    // Asks only whether the result is a NaN, because its sign and payload are not fixed by the C
    // standard.
    EXPECT_TRUE(std::isnan(truereal(callrow("sqrt", {realwrap(-1.0)}))));
}

// An integer, a byte string, a data text or a pair where a real is wanted:
// "Z", the first argument checked first, and errno left as it was.
TEST(Mathematics, OnlyRealLeavesAreReals) {
    const Term others[] = {Term("4"), Term("K"), Term("04"), crclinit("4"), Term("[4]"), Term("H"),
                           Term("J")(Term("K"), Term("K"))};
    for (const Term& other : others) {
        // Math calls report EDOM or ERANGE, so a surviving 12345 shows that none of the refused
        // calls wrote errno.
        errno = 12345;
        EXPECT_EQ(callrow("sqrt", {other}).u(), "Z");
        EXPECT_EQ(callrow("log", {other}).u(), "Z");
        EXPECT_EQ(callrow("fmod", {other, realwrap(2.0)}).u(), "Z");
        EXPECT_EQ(callrow("fmod", {realwrap(7.0), other}).u(), "Z");
        EXPECT_EQ(callrow("pow", {other, other}).u(), "Z");
        EXPECT_EQ(callrow("ldexp", {other, Term("1")}).u(), "Z");
        EXPECT_EQ(errno, 12345);
    }
    // The exponent must be an integer, so a real is refused there even after a good first
    // argument; abs and labs refuse a real and a byte string of digits in the same way.
    EXPECT_EQ(callrow("ldexp", {realwrap(1.0), realwrap(1.0)}).u(), "Z");
    EXPECT_EQ(callrow("abs", {realwrap(-5.0)}).u(), "Z");
    EXPECT_EQ(callrow("labs", {crclinit("5")}).u(), "Z");
}

TEST(Mathematics, SecondResultsThroughTheAddress) {
    // 8.0 is 0.5 * 2^4, so frexp answers 0.5 and stores 4 through the address. The starting -7
    // would expose a missing store.
    int exponent = -7;
    EXPECT_EQ(imageof(callrow("frexp", {realwrap(8.0), addrterm(&exponent)})), realxray(0.5));
    EXPECT_EQ(exponent, 4);
    double whole = -7.0;
    EXPECT_EQ(imageof(callrow("modf", {realwrap(2.75), addrterm(&whole)})), realxray(0.75));
    EXPECT_EQ(whole, 2.0);
    // The fraction of -inf is a negative zero, which only the comparison of images tells from 0.0.
    EXPECT_EQ(imageof(callrow("modf", {realwrap(-inf), addrterm(&whole)})), realxray(-0.0));
    EXPECT_EQ(whole, -inf);

    // A failed check stores nothing.
    exponent = -7;
    whole = -7.0;
    EXPECT_EQ(callrow("frexp", {Term("8"), addrterm(&exponent)}).u(), "Z");
    // The address must be an integer term, so a byte string or a real in its place gives Z
    // although the first argument is good.
    EXPECT_EQ(callrow("frexp", {realwrap(8.0), crclinit("x")}).u(), "Z");
    EXPECT_EQ(callrow("modf", {Term("[2.75]"), addrterm(&whole)}).u(), "Z");
    EXPECT_EQ(callrow("modf", {realwrap(2.75), realwrap(0.0)}).u(), "Z");
    EXPECT_EQ(exponent, -7);
    EXPECT_EQ(whole, -7.0);
}

// The exponent is a C int: its low 32 bits, read with their sign.
TEST(Mathematics, LdexpTakesAnInt) {
    struct Case {
        const char* exponent;
        double want;
    };
    // 4294967306 is 2^32 + 10 and 18446744073709551626 is 2^64 + 10, so both scale by 2^10. A
    // leading 0 marks a negative number: "01" is -1 and gives 0.5. 2147483648 is 2^31, which reads
    // as -2^31 and underflows to 0, while one less overflows to inf.
    const Case cases[] = {
        {"10", 1024.0},       {"4294967306", 1024.0}, {"01", 0.5},   {"0", 1.0},
        {"2147483648", 0.0},  {"2147483647", inf},    {"K", 1.0},    {"18446744073709551626", 1024.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imageof(callrow("ldexp", {realwrap(1.0), Term(c.exponent)})), realxray(c.want)) << c.exponent;
}

// abs and labs take all 64 bits (long is 64 bits here) and answer the exact
// magnitude, 2^63 for the most negative value.
TEST(Mathematics, AbsoluteValuesOfIntegers) {
    struct Case {
        Term n;
        const char* want;
    };
    // 4294967291 is 2^32 - 5 and must come back whole; cut to 32 bits it would read as -5 and
    // answer 5. 2^63 reads as -2^63, whose magnitude is 2^63 again, and 2^64 + 5 keeps only the 5.
    // The wants are strings because 2^63 does not fit a signed 64-bit integer.
    const Case cases[] = {
        {Term("05"), "5"},
        {Term("5"), "5"},
        {Term("0"), "0"},
        {Term("K"), "0"},
        {Term("4294967291"), "4294967291"},
        {Term("2147483649"), "2147483649"},
        {Term("09223372036854775807"), "9223372036854775807"},
        {Term("09223372036854775808"), "9223372036854775808"},
        {Term("9223372036854775808"), "9223372036854775808"},
        {Term("18446744073709551621"), "5"},
        {Term("J")(Term("H"), Term("J")(Term("K"), Term("K"))), "3"},
        {Term("J")(Term("K"), Term("J")(Term("H"), Term("J")(Term("K"), Term("K")))), "3"},  // -3
    };
    for (const Case& c : cases)
        for (const char* name : {"abs", "labs"}) EXPECT_EQ(callrow(name, {c.n}).u(), c.want) << name << " " << c.want;
}

}  // namespace

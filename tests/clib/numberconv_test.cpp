/*
 * Checks the text-to-number bindings and the character-class bindings against the host's C
 * library. A text reaches C as a pointer to its bytes, and since binding and C call parse
 * different copies, end positions are compared as offsets from each copy's start. Results, errno
 * and stored end pointers are all compared, first over a grid of texts and bases, then on exact
 * leaves at the range limits. The last test shows that an argument of the wrong kind gives "Z"
 * with no side effect.
 */
#include "clib/numberconv.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "text/values/posts.h"

namespace {

// The view a byte string hands to C starts just past its length field.
const char* postbyte(const Term& p) { return nodetext(p.n) + crclpast(p); }

// Texts at the edges of int, long, unsigned long and double, with signs,
// blanks, prefixes and trailing rubbish.
const char* const texts[] = {"",
                             "42",
                             "-5",
                             "  +7x",
                             "\t\n 12",
                             "2147483647",
                             "2147483648",
                             "-2147483648",
                             "-2147483649",
                             "4294967295",
                             "4294967296",
                             "9223372036854775807",
                             "9223372036854775808",
                             "-9223372036854775808",
                             "-9223372036854775809",
                             "18446744073709551615",
                             "18446744073709551616",
                             "-18446744073709551615",
                             "-1",
                             "-0",
                             "0x1f",
                             "0X",
                             "ff",
                             "zz",
                             "0777",
                             "101",
                             "2.5",
                             "-2.5e3",
                             ".5",
                             "1e308",
                             "1e309",
                             "-1e309",
                             "1e-400",
                             "4.9e-324",
                             "0x1p-3",
                             "nan",
                             "-inf",
                             "infinity",
                             "x",
                             "-",
                             "[42]"};

// Where a conversion left its end position, counted from the text's start;
// -1 when it stored none.
ptrdiff_t offset(const char* end, const char* start) { return end ? end - start : -1; }

// The valid bases, then invalid ones, for which C leaves the end position
// unspecified (and the sanitizer's wrapper stores an arbitrary one).
const int bases[] = {0, 2, 8, 10, 16, 36, 1, 37, -1};
// True for the bases C accepts: 0, which lets the prefix decide, and 2 to 36. Only for these are
// end positions compared.
bool basefine(int base) { return base == 0 || (base >= 2 && base <= 36); }

TEST(NumberConversion, AsTheCCallOnByteStrings) {
    for (const char* text : texts) {
        Term post = crclinit(text);
        // Start of the bytes inside post, against which the end pointers stored by the bindings
        // are measured; post must stay alive as long as they are used.
        const char* view = postbyte(post);
        errno = 0;
        int64_t i = ntgrlong(callrow("atoi", {post}));
        int64_t l = ntgrlong(callrow("atol", {post}));
        // Compared as a bit image, so that "-0" must give a negative zero and "nan" can match at
        // all.
        uint64_t f = realxray(truereal(callrow("atof", {post})));
        EXPECT_EQ(i, std::atoi(text)) << text;
        EXPECT_EQ(l, std::atol(text)) << text;
        EXPECT_EQ(f, realxray(std::atof(text))) << text;

        // Both pointers start null, so offset answers -1 for a side that stores nothing and the
        // mismatch shows.
        char* end = nullptr;
        char* cend = nullptr;
        errno = 0;
        uint64_t d = realxray(truereal(callrow("strtod", {post, addrterm(&end)})));
        int derr = errno;
        errno = 0;
        // The C call runs inside this check and sets both errno and cend, so the two checks below
        // must follow it.
        EXPECT_EQ(d, realxray(std::strtod(text, &cend))) << text;
        EXPECT_EQ(derr, errno) << text;
        EXPECT_EQ(offset(end, view), offset(cend, text)) << text;

        for (int base : bases) {
            Term b = ntgrleaf(base);
            // Cleared again for each base, lest an end position left by the previous conversion
            // pass for a new one.
            end = cend = nullptr;
            errno = 0;
            Term signed_ = callrow("strtol", {post, addrterm(&end), b});
            int lerr = errno;
            errno = 0;
            EXPECT_EQ(ntgrlong(signed_), std::strtol(text, &cend, base)) << text << " base " << base;
            EXPECT_EQ(lerr, errno) << text << " base " << base;
            // Value and errno are still compared for an invalid base; only the end position is
            // left out.
            if (basefine(base)) {
                EXPECT_EQ(offset(end, view), offset(cend, text)) << text << " base " << base;
            }

            end = cend = nullptr;
            errno = 0;
            Term unsigned_ = callrow("strtoul", {post, addrterm(&end), b});
            int uerr = errno;
            errno = 0;
            // An unsigned long can exceed the signed 64-bit range, so the answer is checked and
            // read as a natural number: "-1" gives 2^64 - 1.
            EXPECT_TRUE(ntrlsane(unsigned_)) << unsigned_.u();
            EXPECT_EQ(ntrllong(unsigned_), std::strtoul(text, &cend, base)) << text << " base " << base;
            EXPECT_EQ(uerr, errno) << text << " base " << base;
            if (basefine(base)) {
                EXPECT_EQ(offset(end, view), offset(cend, text)) << text << " base " << base;
            }
        }
    }
}

// This host's long is 64 bits: strtol reaches the 64-bit range and strtoul
// of "-1" is 2^64 - 1, both as exact integer leaves.
TEST(NumberConversion, RangeEdgesAsLeaves) {
    struct Case {
        const char* name;
        const char* text;
        const char* want;
        int err;
    };
    // Past its range strtol clamps to the nearer limit and sets ERANGE. strtoul negates modulo
    // 2^64, so "-18446744073709551615" is 2^64 - (2^64 - 1) = 1 without an error, while 2^64
    // itself clamps to 2^64 - 1. Negative wants are written with a leading 0.
    const Case cases[] = {
        {"strtol", "9223372036854775807", "9223372036854775807", 0},
        {"strtol", "9223372036854775808", "9223372036854775807", ERANGE},
        {"strtol", "-9223372036854775808", "09223372036854775808", 0},
        {"strtol", "-9223372036854775809", "09223372036854775808", ERANGE},
        {"strtol", "-5", "05", 0},
        {"strtoul", "-1", "18446744073709551615", 0},
        {"strtoul", "18446744073709551615", "18446744073709551615", 0},
        {"strtoul", "18446744073709551616", "18446744073709551615", ERANGE},
        {"strtoul", "-18446744073709551615", "1", 0},
    };
    for (const Case& c : cases) {
        errno = 0;
        // The end address is "0", the null pointer, so no end position is stored.
        EXPECT_EQ(callrow(c.name, {crclinit(c.text), Term("0"), Term("10")}).u(), c.want) << c.name << " " << c.text;
        EXPECT_EQ(errno, c.err) << c.name << " " << c.text;
    }
    // 15 * 16 + 15 = 255. The second call must agree: its base is 2^32 + 16 and its K is another
    // null end address.
    EXPECT_EQ(callrow("strtol", {crclinit("ff"), Term("0"), Term("16")}).u(), "255");
    // The base is a C int: its low 32 bits.
    EXPECT_EQ(callrow("strtol", {crclinit("ff"), Term("K"), Term("4294967312")}).u(), "255");
    EXPECT_EQ(callrow("atol", {crclinit("-9223372036854775808")}).u(), "09223372036854775808");
    EXPECT_EQ(callrow("atoi", {crclinit("42")}).u(), "42");
    // The most negative int must come back with its sign, not as the positive 2^31.
    EXPECT_EQ(callrow("atoi", {crclinit("-2147483648")}).u(), "02147483648");
}

// A bracketed text's view begins with its bracket, so it never parses; a
// byte string stops at its first NUL; an integer is the text's address.
TEST(NumberConversion, ViewsByKind) {
    Term bracketed("[42]");
    char* end = nullptr;
    EXPECT_EQ(callrow("atoi", {bracketed}).u(), "0");
    EXPECT_EQ(realxray(truereal(callrow("strtod", {bracketed, addrterm(&end)}))), realxray(0.0));
    // With nothing converted, C stores the start of the text, here the bracket itself.
    EXPECT_EQ(end, nodetext(bracketed.n));
    EXPECT_EQ(callrow("strtol", {bracketed, addrterm(&end), Term("0")}).u(), "0");
    EXPECT_EQ(end, nodetext(bracketed.n));

    // The literal is split in two because "\034" would be read as a single octal escape. The
    // length 5 keeps the NUL and the bytes after it in the string.
    Term cut = crclinit(std::string("12\0" "34", 5));
    EXPECT_EQ(callrow("atoi", {cut}).u(), "12");
    EXPECT_EQ(callrow("strtoul", {cut, addrterm(&end), Term("10")}).u(), "12");
    // The end lands on the NUL, two bytes past the start of the view.
    EXPECT_EQ(end, postbyte(cut) + 2);

    static const char text[] = "2.5 rest";
    EXPECT_EQ(truereal(callrow("atof", {addrterm(text)})), 2.5);
    EXPECT_EQ(truereal(callrow("strtod", {addrterm(text), addrterm(&end)})), 2.5);
    // Parsing stops at the blank after "2.5", and the end points into the caller's own array, so
    // an address is parsed in place.
    EXPECT_EQ(end, text + 3);
    end = nullptr;
    EXPECT_EQ(truereal(callrow("strtod", {addrterm(text), Term("0")})), 2.5);
    EXPECT_EQ(end, nullptr);
}

// Every class over EOF and all 256 codes against <ctype.h> in the "C"
// locale; the code is the argument's low 32 bits, and codes outside EOF..255
// have no class and map to themselves.
TEST(CharacterClasses, EveryCodeAsTheCLibrary) {
    // Passing null only asks for the current locale and changes nothing. The answers for codes 128
    // to 255 depend on the locale, so the test stops here if it is not "C".
    ASSERT_NE(std::setlocale(LC_ALL, nullptr), nullptr);
    ASSERT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "C");
    struct Row {
        const char* name;
        int (*f)(int);
    };
    const Row classes[] = {
        {"isalnum", [](int c) { return isalnum(c); }}, {"isalpha", [](int c) { return isalpha(c); }},
        {"isblank", [](int c) { return isblank(c); }}, {"isdigit", [](int c) { return isdigit(c); }},
        {"isgraph", [](int c) { return isgraph(c); }}, {"islower", [](int c) { return islower(c); }},
        {"isprint", [](int c) { return isprint(c); }}, {"ispunct", [](int c) { return ispunct(c); }},
        {"isspace", [](int c) { return isspace(c); }}, {"isupper", [](int c) { return isupper(c); }},
    };
    const Row cases[] = {
        {"tolower", [](int c) { return tolower(c); }},
        {"toupper", [](int c) { return toupper(c); }},
    };
    for (int c = -1; c <= 255; ++c) {
        // C promises only a non-zero int for a member of a class, so the C answer is reduced to K
        // or H instead of being compared as a number.
        for (const Row& row : classes)
            EXPECT_EQ(callrow(row.name, {ntgrleaf(c)}).u(), row.f(c) ? "K" : "H") << row.name << " " << c;
        for (const Row& row : cases) EXPECT_EQ(ntgrlong(callrow(row.name, {ntgrleaf(c)})), row.f(c)) << row.name << " " << c;
        // 2^32 + c has the low 32 bits of c.
        Term wide = ntgrleaf(int64_t(1) << 32 | uint32_t(c));
        // The cast to uint32_t matters for c = -1: it makes wide 2^33 - 1, whose low 32 bits are
        // all ones, where a sign-extended -1 would swallow the high bit and leave plain -1.
        EXPECT_EQ(callrow("isalpha", {wide}).u(), isalpha(c) ? "K" : "H") << c;
        EXPECT_EQ(ntgrlong(callrow("toupper", {wide})), toupper(c)) << c;
    }
    // 321 is 256 + 65 and would pass for 'A' if cut to 8 bits; -128 would likewise pass for 128.
    // 2^31 reads as the most negative int.
    const int64_t outside[] = {-2, -128, -129, 256, 321, 1000, INT_MAX, INT_MIN, int64_t(1) << 31};
    for (int64_t c : outside) {
        for (const Row& row : classes) EXPECT_EQ(callrow(row.name, {ntgrleaf(c)}).u(), "H") << row.name << " " << c;
        // The case mappings hand back the code as the 32-bit int they read, so 2^31 returns as
        // -2^31.
        for (const Row& row : cases)
            EXPECT_EQ(ntgrlong(callrow(row.name, {ntgrleaf(c)})), int32_t(uint32_t(c))) << row.name << " " << c;
    }
    // K reads as code 0, which is no digit; 48 is '0' and 47 is the character just before it.
    EXPECT_EQ(callrow("isdigit", {Term("K")}).u(), "H");
    EXPECT_EQ(callrow("isdigit", {Term("48")}).u(), "K");
    EXPECT_EQ(callrow("isdigit", {Term("47")}).u(), "H");
    EXPECT_EQ(callrow("isspace", {Term("10")}).u(), "K");
    EXPECT_EQ(callrow("isalpha", {Term("200")}).u(), "H");
    EXPECT_EQ(callrow("toupper", {Term("01")}).u(), "01");
}

TEST(CharacterClasses, AsciiOfTheSystemsOwn) {
    struct Case {
        const char* n;
        const char* isascii;
        const char* toascii;
    };
    // isascii holds when the low 32 bits are in 0..127, and toascii keeps the low 7 bits. 200 is
    // 128 + 72, so it is outside and maps to 72; 2^32 + 5 is inside and maps to 5. -2^63 has 32
    // zero bits at the bottom and so counts as 0, while 2^64 - 1 reads as -1 and maps to 127.
    const Case cases[] = {
        {"0", "K", "0"},         {"K", "K", "0"},           {"127", "K", "127"},      {"128", "H", "0"},
        {"200", "H", "72"},      {"01", "H", "127"},        {"02147483648", "H", "0"}, {"4294967301", "K", "5"},
        {"4294967423", "K", "127"}, {"4294967424", "H", "0"}, {"09223372036854775808", "K", "0"},
        {"18446744073709551615", "H", "127"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(callrow("isascii", {Term(c.n)}).u(), c.isascii) << c.n;
        EXPECT_EQ(callrow("toascii", {Term(c.n)}).u(), c.toascii) << c.n;
    }
}

// A value of the wrong kind in any argument, the first failing one in
// argument order: "Z", nothing called, nothing stored, errno untouched.
TEST(NumberConversion, WrongKindsGiveZ) {
    // A marker that is neither null nor the address of a text and is never dereferenced; a store
    // through cell would replace it.
    char* untouched = reinterpret_cast<char*>(1);
    Term cell = addrterm(&untouched);
    Term pair = Term("J")(Term("[a]"), Term("[b]"));
    struct Case {
        const char* name;
        std::vector<Term> args;
    };
    // The cases put the bad value in the text, end and base positions. A real, a pair, an atom or
    // a function is no text; a byte string is no address, even "0"; and "[10]" is no base.
    const Case cases[] = {
        {"atoi", {realwrap(4.0)}},
        {"atol", {pair}},
        {"atof", {Term("H")}},
        {"strtod", {crclinit("1"), crclinit("0")}},
        {"strtod", {realwrap(1.0), cell}},
        {"strtol", {crclinit("5"), cell, realwrap(10.0)}},
        {"strtol", {crclinit("5"), crclinit("0"), Term("10")}},
        {"strtol", {Term("\\")(Term("x"), Term("x")), cell, Term("10")}},
        {"strtoul", {crclinit("5"), cell, Term("[10]")}},
        {"isdigit", {crclinit("4")}},
        {"isalpha", {Term("[a]")}},
        {"tolower", {realwrap(65.0)}},
        {"toupper", {Term("H")}},
        {"isascii", {crclinit("a")}},
        {"toascii", {realwrap(1.0)}},
    };
    for (const Case& c : cases) {
        // Set again before each call, so one case cannot hide or cause a failure in the next.
        errno = 12345;
        EXPECT_EQ(callrow(c.name, c.args).u(), "Z") << c.name;
        EXPECT_EQ(errno, 12345) << c.name;
        EXPECT_EQ(untouched, reinterpret_cast<char*>(1)) << c.name;
    }
}

}  // namespace

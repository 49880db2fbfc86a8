/*
 * Tests of numbers written as text, where z leading zeros followed by the decimal digits of v
 * stand for N = (2v + 1) * 2^z - 1. Other cases read the same texts as signed decimals, a leading
 * zero being the minus sign, so "05" is the natural 21 in one reading and -5 in the other. Tables
 * pin the edge cases, and random texts are checked against the bit vectors of ref. The death tests
 * match the text of the failed assertion, so rewording one breaks them.
 */
#include "numbers/numbertext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/numbers/reference.h"

namespace {

// Any number of leading zeros is allowed. The last case passes its length, since the constructor
// would otherwise stop at the zero byte.
TEST(NumberText, FullTest) {
    struct Case {
        std::string text;
        bool full;
    } cases[] = {
        {"0", true},   {"05", true}, {"7", true},  {"007", true}, {"00", true},
        {"", false},   {"5x", false}, {"0x", false}, {"x", false},
        {std::string("5\0", 2), false},
    };
    for (const Case& c : cases) EXPECT_EQ(dgtsfull(c.text), c.full) << c.text;
}

// The lowest bit of N is 1 exactly when the text starts with a zero, and the rest is N / 2 rounded
// down, as a text again. For "5", N is 10 and the rest 5; 5 + 1 = 3 * 2 gives z = 1 and v = 1,
// hence "01". A rest of 2^k - 1 has v = 0 and becomes k bare zeros.
TEST(NumberText, LowestBitSplit) {
    struct Case {
        std::string text;
        bool negv;
        std::string rght;
    } cases[] = {
        {"5", false, "01"}, {"05", true, "5"}, {"1", false, "0"},  {"2", false, "1"},
        {"3", false, "00"}, {"10", false, "5"}, {"001", true, "01"}, {"00", true, "0"},
        {"7", false, "000"}, {"9223372036854775807", false, std::string(63, '0')},
        {"18446744073709551615", false, std::string(64, '0')},
        {"18446744073709551617", false, "04611686018427387904"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dgtsnegv(c.text), c.negv) << c.text;
        EXPECT_EQ(dgtsrght(c.text), c.rght) << c.text;
    }
}

TEST(NumberText, SplitOfMalformedTextIsEmpty) {
    EXPECT_EQ(dgtsrght("5x"), "");
    EXPECT_EQ(dgtsrght("0x"), "");
    // The lowest-bit test answers even here, so its result does not show that a text is well
    // formed.
    EXPECT_TRUE(dgtsnegv("0x"));
    // A stray byte anywhere in texts long enough for every path of the
    // shift (even, odd, marker, short), the bytes next to the digits among
    // them; the leaf form answers the empty leaf.
    for (const char* base : {"12345678901234567890123456789012345678901", "1234567890123456789012345678901234567890",
                             "01234567890123456789012345678901234567890", "123"}) {
        std::string good(base);
        for (size_t i = 0; i < good.size(); ++i) {
            for (char bad : {'/', ':', 'x', '\0', char(0xB5)}) {
                std::string t = good;
                t[i] = bad;
                EXPECT_EQ(dgtsrght(t), "") << i << " " << int(bad);
                EXPECT_EQ(dgtsrlef(t).ulen(), 0u) << i << " " << int(bad);
                EXPECT_FALSE(dgtsfull(t)) << i;
            }
        }
    }
}

TEST(NumberText, SplitRejectsZeroAndEmpty) {
    // "0" is N = 1, whose rest 0 has no text but the empty one, and that is the answer for
    // malformed input.
    EXPECT_DEATH(dgtsrght("0"), "u!=\"0\"");
    EXPECT_DEATH(dgtsnegv(""), "!u.empty");
}

// N(u) = b + 2 N(dgtsrght(u)), against the plain reference, on random texts
// with and without markers, and on values with long runs of low one bits.
TEST(NumberText, SplitKeepsTheBitMeaning) {
    std::mt19937_64 g(7);
    std::vector<std::string> texts;
    for (int i = 0; i < 1500; ++i) {
        std::string t = std::string(g() % 3, '0') + ref::random_digits(g, 1 + g() % 300);
        texts.push_back(t);
    }
    for (int k : {63, 64, 65, 127, 128, 129, 200, 700}) {
        ref::Bits ones(size_t(k), 1);
        // Without a marker the rest is v itself, so 2^k - 1 must give k zeros. With a 0 and a 1 on
        // top, it must give k zeros and then "1".
        texts.push_back(ref::bits_dec(ones));
        ones.push_back(0);
        ones.push_back(1);
        texts.push_back(ref::bits_dec(ones));
    }
    for (const std::string& t : texts) {
        if (t == "0") continue;
        ref::Bits n = ref::text_n(t);
        ref::Bits upper(n.begin() + 1, n.end());
        ASSERT_EQ(dgtsnegv(t), n[0] == 1) << t;
        ASSERT_EQ(dgtsrght(t), ref::n_text(upper)) << t;
        ASSERT_EQ(dgtsrlef(t).u(), ref::n_text(upper)) << t;
    }
}

TEST(NumberText, ShallowTestAndSigns) {
    // Neither test implies the other: "0x" is sane but not full, "007" is full but not sane.
    for (const char* t : {"0", "05", "7", "0x", "5x"}) EXPECT_TRUE(dgtssane(t)) << t;
    for (const char* t : {"", "00", "x", "007"}) EXPECT_FALSE(dgtssane(t)) << t;
    EXPECT_TRUE(dgtssign("0"));
    EXPECT_TRUE(dgtssign("12"));
    EXPECT_FALSE(dgtssign("012"));
    EXPECT_EQ(dgtsflop("0"), "0");
    EXPECT_EQ(dgtsflop("12"), "012");
    EXPECT_EQ(dgtsflop("012"), "12");
    EXPECT_EQ(dgtsdcml("0"), "");
    EXPECT_EQ(dgtsdcml(""), "");
    // The sign is dropped and the digits come lowest first: -120 gives "021".
    EXPECT_EQ(dgtsdcml("0120"), "021");
    EXPECT_EQ(dgtsmark(false, "0"), "0");
    EXPECT_EQ(dgtsmark(false, "12"), "012");
    EXPECT_EQ(dgtsmark(true, "12"), "12");
    EXPECT_EQ(dgtsnode("05").u(), "05");
    EXPECT_DEATH(dgtsseal("00"), "dgtssane\\(p\\)");
    EXPECT_DEATH(dgtsflop("007"), "dgtssane\\(p\\)");
    EXPECT_DEATH(dgtsmark(true, "012"), "r\\[0\\]!='0'");
    EXPECT_DEATH(dgtsmark(true, ""), "!r.empty");
}

// Halving rounds toward zero, so -7 gives -3 and -1 gives a plain "0". dgtspowa("02", "3") is "8":
// the sign of the base does not reach the result, even for an odd exponent.
TEST(NumberText, SignedSumsHalvesAndPowers) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {dgtsplus("5", "05"), "0"},
        {dgtsplus("3", "07"), "04"},
        {dgtsplus("07", "3"), "04"},
        {dgtsplus("05", "05"), "010"},
        {dgtsplus("99", "1"), "100"},
        {dgtsplus("0", "0"), "0"},
        {dgtsplus("999999999999999999", "1"), "1000000000000000000"},
        {dgtsplus("0999999999999999999", "01"), "01000000000000000000"},
        {dgtsplus("123456789012345678901234567890", "0123456789012345678901234567891"), "01"},
        {dgtsplus("100000000000000000000", "01"), "99999999999999999999"},
        {dgtshalf("7"), "3"},
        {dgtshalf("07"), "03"},
        {dgtshalf("01"), "0"},
        {dgtshalf("0"), "0"},
        {dgtspowa("02", "3"), "8"},
        {dgtspowa("2", "0"), "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    // The length and both ends of the largest finite double, written out in full.
    std::string top = dgtstops();
    EXPECT_EQ(top.size(), 309u);
    EXPECT_EQ(top.substr(0, 8), "17976931");
    EXPECT_EQ(top.substr(301), "24858368");
}

TEST(NumberText, BitStringsOfTexts) {
    // Byte values in decimal: "5" is the byte 10, "05" the byte 21.
    struct Case {
        // N in bytes, least significant first: "128" is 256, so the bytes are 00 01.
        std::string text, bits;
    } cases[] = {
        {"0", "\x01"},  {"1", "\x02"}, {"5", "\x0A"}, {"05", "\x15"}, {"000", "\x07"},
        {"00", "\x03"}, {"001", "\x0B"}, {"128", std::string("\x00\x01", 2)},
        {"00000000", "\xFF"}, {"000000000", std::string("\xFF\x01", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tensbits(c.text), c.bits) << c.text;
        EXPECT_EQ(dgtsbits(c.text), c.bits) << c.text;
        EXPECT_EQ(dgtsmake(c.bits), c.text) << c.text;
    }
    EXPECT_EQ(dgtsmake(""), "");
    EXPECT_EQ(dgtsmake(std::string(3, '\0')), "");
    EXPECT_EQ(dgtsmake(std::string("\x0A\x00\x00", 3)), "5");
    EXPECT_EQ(tensbits(""), "");
    EXPECT_EQ(tensbits("5x"), "");
    EXPECT_EQ(tensbits("0x"), "");
}

TEST(NumberText, NativeWordsOfTexts) {
    struct Case {
        std::string text;
        // The word is the low 64 bits of N / 2 rounded down: v without a marker, 2v with one. So
        // "05" gives 10, and 2^63 with a marker wraps to 0.
        uint64_t word;
    } cases[] = {
        {"0", 0},
        {"5", 5},
        {"05", 10},
        {"00", 1},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", 0},
        {"18446744073709551621", 5},
        {"09223372036854775808", 0},
        {std::string(66, '0'), UINT64_MAX},
        {"5x", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(dgtsword(c.text), c.word) << c.text;
}

// Text -> bit string -> text is the identity, and both directions agree with
// the plain reference, on a few thousand texts of up to several hundred
// digits, with and without markers.
TEST(NumberText, RoundTripAgreesWithReference) {
    std::mt19937_64 g(31);
    for (int i = 0; i < 3000; ++i) {
        std::string t = std::string(i % 7 == 0 ? g() % 12 : g() % 2, '0');
        // Every eleventh text is left as markers only, unless none were drawn, so t is never
        // empty.
        if (i % 11 != 0 || t.empty()) t += ref::random_digits(g, i < 2500 ? 60 : 700);
        BigNatural n = tensbits(t);
        ref::Bits want = ref::text_n(t);
        ASSERT_EQ(ref::bytes_bits(n), want) << t;
        ASSERT_EQ(n, ref::bits_bytes(want)) << t;
        ASSERT_EQ(dgtsmake(n), t);
        ASSERT_EQ(dgtsmake(n + std::string(g() % 3, '\0')), t);
        uint64_t low = 0;
        for (size_t k = 1; k < want.size() && k <= 64; ++k) low |= uint64_t(want[k]) << (k - 1);
        ASSERT_EQ(dgtsword(t), low) << t;
    }
    for (int i = 0; i < 500; ++i) {
        ref::Bits b = ref::random_bits(g, 900);
        if (b.empty()) continue;
        ASSERT_EQ(dgtsmake(ref::bits_bytes(b)), ref::n_text(b));
    }
}

}  // namespace

/*
 * Tests natural numbers held as byte strings, least significant byte first, where trailing zero
 * bytes do not change the value and the empty string is zero. Fixed examples pin down the exact
 * bytes, since the length of a result follows different rules from one operation to the next.
 * Random operands are then checked by value against the bit vectors of ref, converted with
 * bits_bytes and bytes_bits, or through relations such as a product divided by its factor.
 */
#include "numbers/naturals.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "tests/numbers/reference.h"

namespace {

// Bytes written in hexadecimal, first byte first: "05 00".
std::string hx(const std::string& text) {
    std::istringstream in(text);
    std::string out, byte;
    while (in >> byte) out.push_back(char(std::stoi(byte, nullptr, 16)));
    return out;
}

TEST(Naturals, ByteBits) {
    EXPECT_TRUE(bytegetb(0, 0x01));
    EXPECT_TRUE(bytegetb(7, 0x80));
    // Reading past bit 7 gives false, whereas writing there stops the process.
    EXPECT_FALSE(bytegetb(8, 0xFF));
    EXPECT_FALSE(bytegetb(64, 0xFF));
    EXPECT_EQ(bytesetb(7, true, 0x00), 0x80);
    EXPECT_EQ(bytesetb(0, false, 0xFF), 0xFE);
    EXPECT_DEATH(bytesetb(-1, true, 0), "a>=0");
    EXPECT_DEATH(bytesetb(8, true, 0), "a<=7");
}

TEST(Naturals, ZeroHasManyEncodings) {
    for (const std::string& z : {std::string(), hx("00 00")}) {
        EXPECT_TRUE(strnnone(z));
        EXPECT_FALSE(strnsome(z));
        EXPECT_EQ(strnrank(z), 0);
        EXPECT_EQ(strntrim(z), "");
    }
    EXPECT_TRUE(strnsame("", hx("00 00")));
    // strnzpad gives just enough zero bytes for that many bits: 8 fit in one, 9 need two.
    EXPECT_EQ(strnzpad(0), "");
    EXPECT_EQ(strnzpad(1), hx("00"));
    EXPECT_EQ(strnzpad(8), hx("00"));
    EXPECT_EQ(strnzpad(9), hx("00 00"));
    EXPECT_EQ(strnsize(hx("00 00")), 16);
}

// The worked examples, with the exact lengths of the untrimmed results.
TEST(Naturals, WorkedExamples) {
    struct Case {
        const char* what;
        std::string got;
        std::string want;
    } cases[] = {
        {"incr ff", strnincr(hx("ff")), hx("00 01")},
        {"incr empty", strnincr(""), hx("01")},
        {"incr 00 ff", strnincr(hx("ff 00")), hx("00 01")},
        {"drop 00 01", strndrop(hx("00 01")), hx("ff 00")},
        {"plus 01 01", strnplus(hx("01"), hx("01")), hx("02 00")},
        {"plus empty", strnplus("", ""), hx("00")},
        {"plus ff ff 01", strnplus(hx("ff ff"), hx("01")), hx("00 00 01")},
        {"shft 3 01", strnshft(3, hx("01")), hx("08 00")},
        {"shft 8 01", strnshft(8, hx("01")), hx("00 01")},
        {"shft 5 empty", strnshft(5, ""), ""},
        {"shft 12 81 00", strnshft(12, hx("81 00")), hx("00 10 08 00")},
        {"ovrw 0a 00 10", strnovrw(hx("0a 00"), 10), hx("01 00")},
        {"half 07", strnhalf(hx("07")), hx("03")},
        {"half 01 01", strnhalf(hx("01 01")), hx("80 00")},
        {"over 100 7", strnover(hx("64"), hx("07")), hx("0e")},
        {"subt 16 1", strnsubt(hx("10"), hx("01")), hx("0f")},
        {"subt keeps length", strnsubt(hx("00 01 00"), hx("01")), hx("ff 00 00")},
        {"bits 05 00 00", strnbits(hx("05 00 00")), hx("05")},
        {"bits 00 01", strnbits(hx("00 01")), hx("00 01")},
        {"pluw 01 1", strnpluw(hx("01"), 1), hx("02")},
        {"pluw ff 1", strnpluw(hx("ff"), 1), hx("00 01")},
        {"pluw empty 0", strnpluw("", 0), hx("00")},
        {"pluw 00 00 00 1", strnpluw(hx("00 00 00"), 1), hx("01")},
        {"mulw bit 63 unused", strnmulw(hx("03"), INT64_MIN | 5), hx("0f")},
        {"mult", strnmult(hx("ff"), hx("ff 00")), hx("01 fe")},
        {"mult zero", strnmult(hx("00"), hx("ff")), ""},
    };
    // Lengths differ by operation. strnplus gives one byte more than the longer operand, so 01 +
    // 01 is 02 00. strnshft rounds the operand's bits plus the shift up to bytes, so 16 + 12 = 28
    // bits take 4, except that an empty operand stays empty. strndrop, strnhalf, strnovrw,
    // strnover and strnsubt keep the length of the first number, and strnmult trims its product.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(strndrem(hx("0a 00"), 10), 0);
    EXPECT_EQ(strndrem(hx("ff ff ff"), 10), 16777215 % 10);
    BigNatural w;
    // Bit 17 is bit 1 of byte 2, so the empty string grows to three bytes; clearing the bit leaves
    // that length.
    EXPECT_EQ(strnwrit(17, true, w), hx("00 00 02"));
    EXPECT_EQ(w, hx("00 00 02"));
    EXPECT_EQ(strnwrit(17, false, w), hx("00 00 00"));
    EXPECT_TRUE(strnlook(9, hx("00 02")));
    EXPECT_FALSE(strnlook(16, hx("00 02")));
    EXPECT_FALSE(strnlook(1000, hx("00 02")));
}

TEST(Naturals, SquareRoots) {
    struct Case {
        uint64_t u, root;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {99, 9}, {100, 10}, {(1ull << 62) - 1, (1ull << 31) - 1}};
    // Zero is the limb vector without limbs, so it is built and read back apart. The last row is
    // one below (2^31)^2, where a root rounded up would show.
    for (const Case& c : cases) {
        Limbs u = c.u ? Limbs{c.u} : Limbs{};
        Limbs r = limbfrom(strnsqrt(limbmake(u)));
        EXPECT_EQ(r.empty() ? 0 : r[0], c.root) << c.u;
    }
}

TEST(Naturals, Tests) {
    EXPECT_EQ(strnrank(hx("00 01")), 9);
    EXPECT_EQ(strnrank(hx("80 00")), 8);
    // strnclow finds the lowest clear bit: ff 03 has ten ones from the bottom, so 10, and a string
    // of nothing but ones gives its whole length in bits.
    EXPECT_EQ(strnclow(hx("ff 03")), 10);
    EXPECT_EQ(strnclow(hx("ff ff")), 16);
    EXPECT_EQ(strnclow(""), 0);
    EXPECT_TRUE(strnaodd(hx("03")));
    EXPECT_TRUE(strneven(""));
    EXPECT_TRUE(strnless(hx("ff"), hx("00 01")));
    EXPECT_FALSE(strnless(hx("05 00"), hx("05")));
    EXPECT_TRUE(strnlteq(hx("05 00"), hx("05")));
    EXPECT_FALSE(strnlteq(hx("06"), hx("05 00 00")));
}

TEST(Naturals, Faults) {
    EXPECT_DEATH(strndrop(hx("00 00")), "strnsome\\(u\\)");
    EXPECT_DEATH(strnsubt(hx("01"), hx("02")), "strnlteq\\(r,q\\)");
    EXPECT_DEATH(strnbits(hx("00")), "");
}

// Every operation against the plain bit-vector reference, on random values
// from a few bits to a few thousand (so that the multiplication splits and
// the long division runs with divisors of several words).
TEST(Naturals, AgreeWithReference) {
    std::mt19937_64 g(11);
    for (int i = 0; i < 330; ++i) {
        ref::Bits a = ref::random_bits(g, 300), b = ref::random_bits(g, 300);
        if (i >= 300) {
            // Long enough for the split multiplication, once unbalanced.
            a = ref::random_bits(g, 100), b = ref::random_bits(g, 100);
            // The last 30 rounds are long: odd ones pair operands of 2100 to 2999 bits, even ones
            // put 6000 bits against such an operand. Setting the top bit makes the lengths exact.
            a.resize(i % 2 ? 2100 + g() % 900 : 6000, 0);
            b.resize(2100 + g() % 900, 0);
            a.back() = b.back() = 1;
        }
        // Spare zero bytes on one operand check that values, not lengths, decide.
        std::string ua = ref::bits_bytes(a) + std::string(g() % 3, '\0');
        std::string ub = ref::bits_bytes(b);
        ASSERT_EQ(ref::bytes_bits(strnplus(ua, ub)), ref::add(a, b));
        ASSERT_EQ(ref::bytes_bits(strnmult(ua, ub)), ref::mul(a, b));
        ASSERT_EQ(strnless(ua, ub), ref::compare(a, b) < 0);
        ASSERT_EQ(strnsame(ua, ub), ref::compare(a, b) == 0);
        // strnsubt stops when the result would be negative, hence larger minus smaller.
        const ref::Bits& big = ref::compare(a, b) >= 0 ? a : b;
        const ref::Bits& small = ref::compare(a, b) >= 0 ? b : a;
        ASSERT_EQ(ref::bytes_bits(strnsubt(ref::bits_bytes(big), ref::bits_bytes(small))), ref::sub(big, small));
        if (!small.empty()) {
            ref::Bits q, r;
            ref::divmod(big, small, q, r);
            std::string got = strnover(ref::bits_bytes(big), ref::bits_bytes(small));
            ASSERT_EQ(got.size(), ref::bits_bytes(big).size());
            ASSERT_EQ(ref::bytes_bits(got), q);
        }
        // The shift by at least 1 keeps the divisor positive as an int64_t, and | 1 rules out
        // zero.
        int64_t d = int64_t(g() >> (1 + g() % 63)) | 1;
        if (i % 3 == 0) d = 10;
        ref::Bits db = ref::bytes_bits(limbmake(Limbs{uint64_t(d)}));
        ref::Bits q, r;
        ref::divmod(a, db, q, r);
        ASSERT_EQ(ref::bytes_bits(strnovrw(ua, d)), q);
        ASSERT_EQ(strnovrw(ua, d).size(), ua.size());
        ref::Bits rr = ref::bytes_bits(limbmake(Limbs{uint64_t(strndrem(ua, d))}));
        ASSERT_EQ(rr, r);
        int64_t k = int64_t(g() % 100);
        ref::Bits shifted(size_t(k), 0);
        shifted.insert(shifted.end(), a.begin(), a.end());
        ref::trim(shifted);
        ASSERT_EQ(ref::bytes_bits(strnshft(k, ua)), a.empty() ? ref::Bits() : shifted);
        std::string root = strnsqrt(ua);
        ref::Bits rb = ref::bytes_bits(root);
        // r * r <= a < (r + 1) * (r + 1) holds for exactly one r, the root rounded down, so no
        // reference root is needed.
        ASSERT_LE(ref::compare(ref::mul(rb, rb), a), 0);
        ref::Bits next = ref::add(rb, ref::Bits{1});
        ASSERT_GT(ref::compare(ref::mul(next, next), a), 0);
    }
}

// Products of large operands divide back exactly.
TEST(Naturals, LargeProductsDivideBack) {
    std::mt19937_64 g(3);
    for (size_t bytes : {300, 1000, 2500, 9000}) {
        std::string a(bytes, '\0'), b(bytes / 3 + g() % bytes, '\0');
        for (char& c : a) c = char(g());
        for (char& c : b) c = char(g());
        // A top byte of 1 keeps both numbers at full length and both divisors non-zero.
        a.back() = b.back() = 1;
        std::string p = strnmult(a, b);
        EXPECT_TRUE(strnsame(strnover(p, b), a));
        EXPECT_TRUE(strnsame(strnover(p, a), b));
        // Adding b - 1 gives the largest remainder that still leaves the quotient at a; adding b
        // itself must move it on.
        EXPECT_TRUE(strnsame(strnover(strnplus(p, strndrop(b)), b), a));
        EXPECT_FALSE(strnsame(strnover(strnplus(p, b), b), a));
    }
}

// 2^191 / (2^190 + 1): the first estimate of the quotient limb is 2, one
// too large, and the divisor is added back. Random operands practically
// never take that path with 64-bit limbs.
TEST(Naturals, QuotientLimbEstimatedOneTooLarge) {
    std::string a(24, '\0'), b(24, '\0');
    // Bit 191 is bit 7 of byte 23, and bit 190 is bit 6. The quotient is 1 since twice b is 2^191
    // + 2, just above a; a + b is large enough for 2.
    a[23] = '\x80';
    b[0] = '\x01';
    b[23] = '\x40';
    std::string one(24, '\0');
    one[0] = '\x01';
    EXPECT_EQ(strnover(a, b), one);
    EXPECT_TRUE(strnsame(strnover(strnplus(a, b), b), hx("02")));
}

TEST(Naturals, ReadsDecimalTexts) {
    std::mt19937_64 g(5);
    for (int i = 0; i < 300; ++i) {
        std::string d = ref::random_digits(g, 400);
        ASSERT_EQ(ref::bytes_bits(limbmake(limbread(d))), ref::dec_bits(d));
    }
    EXPECT_TRUE(limbread("000").empty());
    EXPECT_TRUE(limbread("").empty());
    // 2^64 is a zero limb with a 1 above it; limbs run from the lowest, and leading zeros in the
    // text add none.
    EXPECT_EQ(limbread("0018446744073709551616"), (Limbs{0, 1}));
}

}  // namespace

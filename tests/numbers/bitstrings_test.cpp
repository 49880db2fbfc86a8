/*
 * Checks bit strings, byte strings that hold a number N lowest byte first and whose highest set
 * bit marks the end of the data bits below it. The tests cover validity, growth by one bit,
 * indexing, joining, reversal, conversion to cell lists and number text, and then helpers on
 * single 64-bit words. Random strings are built by pushing bits while a plain text of 1s and 0s
 * records the same bits, so every later operation can be compared with an ordinary string
 * operation.
 */
#include "numbers/bitstrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "numbers/numbertext.h"

namespace {

// The data bits of a bit string, bit 0 first, as "1"/"0" characters.
std::string showlist(Term t) {
    // EXPECT is used in here because the ASSERT macros return without a value, which a function
    // returning a string doesn't allow.
    std::string out;
    while (t.p()) {
        out.push_back(t.q().r().t() == 'K' ? '1' : '0');
        EXPECT_EQ(t.q().q().t(), 'J');
        t = t.r();
    }
    EXPECT_EQ(t.u(), "K");
    return out;
}

TEST(BitStrings, Validity) {
    // The end mark must lie in the last byte, so neither an empty string nor one with a zero last
    // byte is valid. The explicit length keeps that zero byte in the second sample.
    EXPECT_FALSE(bitssane(""));
    EXPECT_FALSE(bitssane(std::string("\x05\x00", 2)));
    EXPECT_TRUE(bitssane("\x01"));
    EXPECT_DEATH(bitssize(""), "bitssane\\(u\\)");
}

TEST(BitStrings, EmptyString) {
    EXPECT_EQ(bitssize("\x01"), 0);
    EXPECT_EQ(bitsjays("\x01").u(), "K");
    EXPECT_EQ(bitsshow("\x01"), "");
    EXPECT_EQ(bitsrevs("\x01"), "\x01");
}

TEST(BitStrings, PushGrowsAtTheByteBoundary) {
    BitString u = "\x80";  // seven clear data bits
    EXPECT_EQ(bitssize(u), 7);
    // The old end mark becomes the new data bit and a fresh mark goes one place higher. Here the
    // mark at bit 7 stays set as data and the new one opens a second byte.
    EXPECT_EQ(bitspush(u, true), std::string("\x80\x01", 2));
    EXPECT_EQ(bitssize(u), 8);
    // Pushing a clear bit has to erase the old mark: bit 8 goes to 0 and the mark moves to bit 9,
    // so the second byte turns from 1 into 2.
    bitspush(u, false);
    EXPECT_EQ(u, std::string("\x80\x02", 2));
    BitString e = "\x01";
    bitspush(e, true);
    bitspush(e, false);
    bitspush(e, true);
    // Data 1, 0, 1 and the mark at bit 3 make 1 + 4 + 8 = 13.
    EXPECT_EQ(e, "\x0D");
    EXPECT_EQ(bitsshow(e), "101");
}

TEST(BitStrings, AccessCatsAndReverse) {
    BitString five = tensbits("5");  // data bits 0, 1, 0
    EXPECT_EQ(bitsshow(five), "010");
    EXPECT_TRUE(bitsgetb(1, five));
    EXPECT_FALSE(bitsgetb(2, five));
    EXPECT_DEATH(bitsgetb(-1, five), "a>=0");
    // Place 3 holds the end mark of N = 10, and this accessor refuses it, unlike ordsdigt on
    // lists, which reads the mark as a set bit.
    EXPECT_DEATH(bitsgetb(3, five), "a<bitssize\\(b\\)");
    EXPECT_EQ(bitscats("\x01", five), five);
    EXPECT_EQ(bitscats(five, "\x01"), five);
    EXPECT_EQ(bitsnumb(bitscats(five, five)), "41");
    EXPECT_EQ(bitsnumb(bitsrevs(five)), "5");
    EXPECT_EQ(bitsnumb(bitsrevs(tensbits("3"))), "01");
    std::mt19937_64 g(3);
    for (int i = 0; i < 200; ++i) {
        BitString a = "\x01", b = "\x01";
        std::string sa, sb;
        // Lengths from 0 to 69 take in the empty string and many positions of the mark within a
        // byte.
        for (size_t k = g() % 70; k-- > 0;) {
            bool bit = g() & 1;
            bitspush(a, bit);
            sa.push_back(bit ? '1' : '0');
        }
        for (size_t k = g() % 70; k-- > 0;) {
            bool bit = g() & 1;
            bitspush(b, bit);
            sb.push_back(bit ? '1' : '0');
        }
        ASSERT_TRUE(bitssane(a));
        ASSERT_EQ(bitsshow(a), sa);
        ASSERT_EQ(bitsshow(bitscats(a, b)), sa + sb);
        ASSERT_EQ(bitsshow(bitsrevs(a)), std::string(sa.rbegin(), sa.rend()));
        ASSERT_EQ(showlist(bitsjays(a)), sa);
    }
}

TEST(BitStrings, TextNamesAgree) {
    // The empty string and the one with a zero last byte fail the validity test, yet these readers
    // must accept them and agree with dgtsmake.
    for (const std::string& b : {std::string(), std::string("\x07"), std::string("\x15\x00", 2), tensbits("123456789012345678901234567890")}) {
        EXPECT_EQ(bitsnumb(b), dgtsmake(b));
        EXPECT_EQ(bitstext(b), dgtsmake(b));
        EXPECT_EQ(bitsdgts(b), dgtsmake(b));
    }
    // 7 = 2 * 3 + 1 and 3 = 2 * 1 + 1, so two leading zeros come off before N = 1, itself the text
    // 0.
    EXPECT_EQ(bitsnumb("\x07"), "000");
}

TEST(BitStrings, CollationLetters) {
    EXPECT_EQ(bitsword(0), '_');
    EXPECT_EQ(bitsword(18), 'r');
    // The order leaves the alphabet after r: index 19 is u, not s.
    EXPECT_EQ(bitsword(19), 'u');
    EXPECT_EQ(bitsword(26), 'y');
    EXPECT_DEATH(bitsword(27), "u<27");
}

TEST(Words, Bits) {
    EXPECT_TRUE(wordgetb(63, uint64_t(1) << 63));
    // Reading past the word gives a clear bit, while writing there, as tested below, is a fault.
    EXPECT_FALSE(wordgetb(64, ~uint64_t(0)));
    EXPECT_EQ(wordsetb(63, true, 0), uint64_t(1) << 63);
    EXPECT_EQ(wordsetb(0, false, 3), 2u);
    EXPECT_DEATH(wordsetb(64, true, 0), "a<64");
    EXPECT_DEATH(wordsetb(-1, true, 0), "a>=0");
    EXPECT_EQ(wordbits(5), "111" + std::string(61, '0'));
    EXPECT_EQ(wordbits(0), std::string(64, '0'));
    EXPECT_EQ(wordbits(~uint64_t(0)), std::string(64, '1'));
    // The word is read as a signed 64-bit integer, so the top bit alone is the lowest value.
    EXPECT_EQ(worddgts(uint64_t(1) << 63), "-9223372036854775808");
    EXPECT_EQ(worddgts(42), "42");
    EXPECT_EQ(wordreal(0x3FF0000000000000ull), 1.0);
    // A NaN compares unequal even to itself, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(wordreal(0x7FF9000000000000ull)));
}

}  // namespace

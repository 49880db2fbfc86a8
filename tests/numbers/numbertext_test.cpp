#include "numbers/numbertext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/numbers/reference.h"

namespace {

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
    EXPECT_TRUE(dgtsnegv("0x"));
}

TEST(NumberText, SplitRejectsZeroAndEmpty) {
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
    }
}

}  // namespace

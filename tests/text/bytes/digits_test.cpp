/*
 * Checks that the 64 digit values and their symbols match one to one, and that values or bytes
 * outside the alphabet stop the program.
 */
#include "text/bytes/digits.h"

#include <gtest/gtest.h>

namespace {

TEST(Digits, RoundTrip) {
    for (int64_t u = 0; u < 64; ++u) EXPECT_EQ(facedigt(basechar(u)), u);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(basechar(facedigt(basealfa[i])), basealfa[i]);
    int symbols = 0;
    // The round trips don't show that other bytes are refused; counting 64 symbols over all bytes
    // does.
    for (int c = 0; c < 256; ++c) symbols += facesane(static_cast<unsigned char>(c));
    EXPECT_EQ(symbols, 64);
}

TEST(Digits, Values) {
    struct Case {
        char c;
        int64_t v;
    } cases[] = {{',', 0}, {'_', 1}, {'a', 2}, {'r', 19}, {'u', 20}, {'s', 21}, {'t', 22}, {'v', 23},
                 {'w', 24}, {'z', 25}, {'x', 26}, {'y', 27}, {'0', 28}, {'9', 37}, {'A', 38}, {'U', 56},
                 {'Y', 63}};
    // The small letters put u after r, the decimal digits start at 28, so 9 is 28 + 9 = 37, and
    // capitals follow from 38.
    for (const Case& c : cases) EXPECT_EQ(facedigt(c.c), c.v) << c.c;
    EXPECT_EQ(basebyte(7), 47);
    EXPECT_EQ(basebyte(8), 100);
}

TEST(DigitsDeath, OutsideAlphabet) {
    EXPECT_DEATH(basechar(64), "basesane\\(u\\)");
    EXPECT_DEATH(facedigt('['), "facesane\\(u\\)");
}

}  // namespace

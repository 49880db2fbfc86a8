/*
 * Runs a one-bit adder and subtractor through all eight inputs; the first argument carries the bit
 * in and out.
 */
#include "text/bytes/bitstages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

TEST(Bool, AdderAndSubtractor) {
    for (int carry = 0; carry < 2; ++carry)
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                bool c = carry;
                bool sum = boolplus(c, a, b);
                EXPECT_EQ(int(sum) + 2 * int(c), carry + a + b);
                bool w = carry;
                bool diff = boolsubt(w, a, b);
                // For 0 - 1 with a borrow, the difference is 0 and the borrow stays 1: 0 - 2 = 0 -
                // 1 - 1.
                EXPECT_EQ(int(diff) - 2 * int(w), a - b - carry);
            }
    bool borrow = true;
    EXPECT_FALSE(boolsubt(borrow, false, true));
    EXPECT_TRUE(borrow);
    borrow = false;
    EXPECT_TRUE(boolsubt(borrow, true, false));
    EXPECT_FALSE(borrow);
}

}  // namespace

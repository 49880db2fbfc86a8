/*
 * Checks that filedgts writes signed decimal, down to LLONG_MIN, whose magnitude does not fit in a
 * long long.
 */
#include "text/unlinked/printedintegers.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(PrintedIntegers, Decimal) {
    EXPECT_EQ(filedgts(-5), "-5");
    EXPECT_EQ(filedgts(LLONG_MIN), "-9223372036854775808");
}

}  // namespace

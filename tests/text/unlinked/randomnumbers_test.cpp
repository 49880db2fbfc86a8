/*
 * Draws 1000 numbers from grssrand and checks that each lies in 11 to 265, both ends included.
 */
#include "text/unlinked/randomnumbers.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomNumbers, Range) {
    for (int i = 0; i < 1000; ++i) {
        int64_t r = grssrand();
        ASSERT_GE(r, 11);
        ASSERT_LE(r, 265);
    }
}

}  // namespace

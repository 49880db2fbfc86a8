/*
 * Checks that a Tall keeps its text and number and that tallsane refuses empty text.
 */
#include "numbers/unlinked/textcounts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(TextCounts, Record) {
    Tall t = tallmake("ab", 7);
    EXPECT_EQ(t.text, "ab");
    EXPECT_EQ(t.number, 7);
    for (int32_t n : {INT32_MIN, -1, 0, 1, INT32_MAX}) EXPECT_FALSE(tallsane(tallmake("", n))) << n;
}

}  // namespace

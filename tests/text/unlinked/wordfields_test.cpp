/*
 * Packs four different values at bits 0, 30, 60 and 62 of one word and checks that each reader
 * returns only its own.
 */
#include "text/unlinked/wordfields.h"

#include <gtest/gtest.h>

namespace {

TEST(WordFields, Fields) {
    uint64_t w = (uint64_t(2) << 62) | (uint64_t(1) << 60) | (uint64_t(12345) << 30) | 678;
    EXPECT_EQ(filegeta(w), 678u);
    EXPECT_EQ(filegetb(w), 12345u);
    EXPECT_EQ(filegetc(w), 1u);
    EXPECT_EQ(filegetd(w), 2u);
}

}  // namespace

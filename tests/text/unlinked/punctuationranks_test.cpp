/*
 * Checks the rank grssrule gives to five punctuation bytes, where full stop and space share 0, and
 * its failure on a letter.
 */
#include "text/unlinked/punctuationranks.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/text/helpers.h"

namespace {

TEST(PunctuationRanks, Ranks) {
    struct Case {
        unsigned char c;
        int64_t rank;
    } cases[] = {{'.', 0}, {' ', 0}, {',', 1}, {':', 2}, {';', 3}};
    for (const Case& c : cases) EXPECT_EQ(grssrule(c.c), c.rank) << c.c;
    EXPECT_KOLMFAIL(grssrule('x'), "grssrule");
}

}  // namespace

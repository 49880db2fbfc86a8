/*
 * Checks that addrnuls exchanges NUL and newline and leaves other bytes alone.
 */
#include "text/bytes/nulswap.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

TEST(NulSwap, NulNewlineSwap) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {bytes({0}), "\n"},
        {"\n", bytes({0})},
        {bytes({'a', 0, '\n', 0, 'b'}), bytes({'a', '\n', 0, '\n', 'b'})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addrnuls(c.in), c.out);
        // The swap undoes itself, so text that already holds newlines survives the trip there and
        // back.
        EXPECT_EQ(addrnuls(addrnuls(c.in)), c.in);
    }
}

}  // namespace

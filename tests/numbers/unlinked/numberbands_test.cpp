/*
 * Checks a successor rule that counts up plainly below 1000 and cycles within 1000 to 1023.
 */
#include "numbers/unlinked/numberbands.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberBands, Band) {
    struct Case {
        // When both numbers are at least 1000, b decides: 1010 and 1005 give 1006. Otherwise the
        // larger does: 1023 and 7 give 1000.
        uint64_t a, b, next;
    } cases[] = {{3, 998, 999},      {999, 5, 1000},     {1023, 7, 1000}, {1005, 1010, 1011},
                 {1010, 1005, 1006}, {1022, 1023, 1000}, {0, 0, 1},       {5, 1022, 1023}};
    for (const Case& c : cases) EXPECT_EQ(teamnext(c.a, c.b), c.next) << c.a << " " << c.b;
    for (uint64_t a = 1000; a < 1023; ++a) EXPECT_EQ(teamwrap(a), a + 1);
    EXPECT_EQ(teamwrap(1023), 1000u);
}

}  // namespace

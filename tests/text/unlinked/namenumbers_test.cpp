/*
 * Checks how cordtrim strips leading underscores and how cordvalu turns a name into a natural
 * number.
 */
#include "text/unlinked/namenumbers.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/text/helpers.h"

namespace {

BigNatural natural(int64_t n) { return strnpluw(strnzero(), n); }

TEST(NameNumbers, Names) {
    EXPECT_EQ(cordtrim("__ab"), "ab");
    EXPECT_EQ(cordtrim("a_b"), "a_b");
    EXPECT_DEATH(cordtrim("___"), "cstrsize\\(v\\)");
    // The values fit base 27 with _ as 0, a as 1 and b as 2, then doubled: ab is 2 * (27 + 2) =
    // 58. Each leading underscore doubles again and adds one.
    struct Case {
        const char* name;
        int64_t value;
    } cases[] = {{"a", 2}, {"_a", 5}, {"__a", 11}, {"ab", 58}, {"", 0}, {"___", 7}, {"y", 52}, {"a_", 54}};
    for (const Case& c : cases) EXPECT_TRUE(strnsame(cordvalu(c.name), natural(c.value))) << c.name;
    EXPECT_KOLMFAIL(cordvalu("aB"), "alowfill");
}

}  // namespace

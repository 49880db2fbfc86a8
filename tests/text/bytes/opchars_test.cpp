/*
 * Checks the letters c to r, numbered 0 to 15, and the set of operator characters.
 */
#include "text/bytes/opchars.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

TEST(Cite, LettersAndOperators) {
    EXPECT_EQ(citevalu('c'), 0);
    EXPECT_EQ(citevalu('r'), 15);
    EXPECT_FALSE(citesane('b'));
    EXPECT_FALSE(citesane('s'));
    EXPECT_DEATH(citevalu('s'), "citesane\\(u\\)");
    const std::string ops = "{,}~!@#$%^&*<>-|+/=\\.`'\":;?";
    int members = 0;
    for (int c = 0; c < 256; ++c) {
        members += citewild(c);
        EXPECT_EQ(citewild(c), c != 0 && ops.find(char(c)) != std::string::npos) << c;
    }
    // The list has 27 distinct characters, so the total confirms the same set again.
    EXPECT_EQ(members, 27);
}

}  // namespace

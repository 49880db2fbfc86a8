/*
 * Maps space, small letters and underscore to control codes, and stops on a byte outside that set.
 */
#include "text/bytes/controls.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

TEST(Ctrl, Codes) {
    EXPECT_EQ(ctrlcode(' '), 0);
    EXPECT_EQ(ctrlcode('a'), 1);
    EXPECT_EQ(ctrlcode('z'), 26);
    EXPECT_EQ(ctrlcode('_'), 31);
    EXPECT_EQ(ctrlcstr(' '), bytes({0}));
    // j is the tenth letter, and code 10 is the newline.
    EXPECT_EQ(ctrlcstr('j'), "\n");
    EXPECT_EQ(ctrltext("abc"), "abc");
    EXPECT_FALSE(ctrlsane('A'));
    EXPECT_DEATH(ctrlcode('A'), "ctrlsane\\(u\\)");
}

}  // namespace

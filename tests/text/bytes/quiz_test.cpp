#include "text/bytes/quiz.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

TEST(Quiz, Alphabet) {
    struct Case {
        char c;
        int64_t v;
    } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'a', 10}, {'R', 27}, {'u', 28}, {'S', 29},
                 {'Y', 35}, {'~', 36}, {'"', 56}, {';', 57}, {':', 58}, {'?', 59}, {'(', 60},
                 {'}', 63}};
    for (const Case& c : cases) EXPECT_EQ(quizvalu(c.c), c.v) << c.c;
    // Every byte that passes the test has a place, and the upper-case bytes
    // and the others together fill all 64.
    bool seen[64] = {};
    for (int c = 0; c < 256; ++c) {
        bool sane = c >= 33 && c <= 126 && c != ',' && c != '[' && c != ']' && c != '_';
        EXPECT_EQ(quizsane(c), sane) << c;
        if (sane) seen[quizvalu(c)] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    EXPECT_DEATH(quizvalu(200), "quizsane\\(u\\)");
    EXPECT_DEATH(quizvalu('_'), "quizsane\\(u\\)");
}

}  // namespace

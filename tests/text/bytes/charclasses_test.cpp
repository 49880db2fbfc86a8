/*
 * Compares the byte classes with written-out character lists over the whole byte range, and checks
 * the totals so that no extra member can slip in. It then checks how a byte is turned into a
 * one-byte text or a decimal number.
 */
#include "text/bytes/charclasses.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"

namespace {

TEST(Char, Classes) {
    const std::string bind = "\n #%&'*+,-./:;<=>?@\\^|";
    const std::string spec = std::string("~!@#$%^&*<>-|+/=\\.`'\":;?()[]{}, \n");
    int specs = 0;
    // The loop starts at 1; NUL gets its own checks below.
    for (int c = 1; c < 256; ++c) {
        EXPECT_EQ(charbind(c), bind.find(char(c)) != std::string::npos) << c;
        EXPECT_EQ(charspec(c), spec.find(char(c)) != std::string::npos) << c;
        // The two classes are exact opposites: a byte is in one or the other.
        EXPECT_NE(charjust(c), charspec(c)) << c;
        EXPECT_TRUE(charsane(c));
        specs += charspec(c);
    }
    EXPECT_EQ(specs, 33);
    EXPECT_FALSE(charbind(0));
    EXPECT_FALSE(charspec(0));
    EXPECT_TRUE(charjust(0));
    EXPECT_FALSE(charjust(' '));
    EXPECT_FALSE(charjust('\n'));
    EXPECT_TRUE(charjust('a'));
    EXPECT_TRUE(charjust('7'));
    EXPECT_TRUE(charlift('(') && charlift('[') && charlift('{') && !charlift(')'));
    EXPECT_TRUE(charfall(')') && charfall(']') && charfall('}') && !charfall('('));
    int monos = 0;
    for (int c = 0; c < 256; ++c) monos += charmono(c);
    // Five members in total and five named below leave no room for a sixth.
    EXPECT_EQ(monos, 5);
    EXPECT_TRUE(charmono('`') && charmono('"') && charmono('~') && charmono('$') && charmono('!'));
}

TEST(Char, OneByteAndDecimalTexts) {
    EXPECT_EQ(charcstr(0), bytes({0}));
    EXPECT_EQ(charcstr(200), bytes({200}));
    struct Case {
        int c;
        const char* text;
    } cases[] = {{0, "0"}, {127, "127"}, {128, "-128"}, {200, "-56"}, {255, "-1"}};
    // The byte is printed as a signed number, so 200 gives 200 - 256 = -56.
    for (const Case& c : cases) EXPECT_EQ(chardcml(c.c), c.text);
}

}  // namespace

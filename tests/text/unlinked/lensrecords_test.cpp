/*
 * Checks that lenswrap packs an address and three texts into one record and that the four readers
 * take them out again.
 */
#include "text/unlinked/lensrecords.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"
#include "text/values/bytestrings.h"

namespace {

TEST(LensRecords, Records) {
    std::string r = lenswrap(5, "ab", "", "\x01");
    // The address takes four bytes, lowest first. Each of the next two texts follows a byte of 32
    // plus its length, so 34 precedes "ab" and 32 stands for an empty text. The last text has no
    // length and runs to the end.
    EXPECT_EQ(r, bytes({5, 0, 0, 0, 34, 'a', 'b', 32, 1}));
    EXPECT_EQ(lensaddr(r), 5);
    EXPECT_EQ(lensfrst(r), "ab");
    EXPECT_EQ(lensnext(r), "");
    EXPECT_EQ(lensrest(r), bytes({1}));
    std::string full = lenswrap((1 << 30) - 1, std::string(63, 'x'), "yz", bytes({0xA5, 0x03}));
    EXPECT_EQ(lensaddr(full), (1 << 30) - 1);
    EXPECT_EQ(lensfrst(full), std::string(63, 'x'));
    EXPECT_EQ(lensnext(full), "yz");
    EXPECT_EQ(lensrest(full), bytes({0xA5, 0x03}));
    EXPECT_DEATH(lenswrap(-1, "", "", "\x01"), "addrsane\\(u\\)");
    EXPECT_DEATH(lenswrap(0, std::string(64, 'x'), "", "\x01"), "termsane\\(t\\)");
    EXPECT_DEATH(lenswrap(0, "", "", ""), "bitssane\\(u\\)");
    EXPECT_DEATH(lensaddr(bytes({1, 0, 0, 0, 32, 32})), "cstrsize\\(u\\)>6");
    // Short or broken records read as far as they go, never past their end.
    struct Case {
        // A length byte below 32, such as 10, reads as an empty text, and one that promises too
        // much, such as 40 before a single 'a', gives what is left.
        std::string u, first, next, rest;
    } cases[] = {
        {"", "", "", ""},
        {bytes({1, 0, 0, 0}), "", "", ""},
        {bytes({1, 0, 0, 0, 40, 'a'}), "a", "", ""},
        {bytes({1, 0, 0, 0, 10, 33, 'q', 'r'}), "", "q", "r"},
        {bytes({1, 0, 0, 0, 33, 'a', 95, 'b'}), "a", "b", ""},
        {bytes({1, 0, 0, 0, 32, 0, 'z'}), "", "", "z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lensfrst(c.u), c.first) << cstrdump(c.u);
        EXPECT_EQ(lensnext(c.u), c.next) << cstrdump(c.u);
        EXPECT_EQ(lensrest(c.u), c.rest) << cstrdump(c.u);
    }
}

}  // namespace

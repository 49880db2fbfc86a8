/*
 * Checks the nibble and four-byte helpers on fixed values, including indexes outside the word.
 */
#include "numbers/unlinked/wordslices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WordSlices, Nibbles) {
    EXPECT_EQ(uintnibl(0xA000000000000000u, 0), 10u);
    EXPECT_EQ(uintnibl(15, 15), 15u);
    EXPECT_EQ(uintnibl(15, 14), 0u);
    EXPECT_EQ(uintnibl(0x0123456789ABCDEFu, 3), 3u);
    EXPECT_EQ(uintnibl(~uint64_t(0), 16), 0u);
    EXPECT_EQ(uintnibl(~uint64_t(0), -1), 0u);
    // The low byte comes first, so 0x04 leads and 0x01 ends the string.
    EXPECT_EQ(uintquad(0x01020304), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(uintquad(-1), std::string(4, '\xFF'));
    EXPECT_EQ(uintquad(0), std::string(4, '\0'));
}

}  // namespace

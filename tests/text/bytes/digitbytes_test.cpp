/*
 * Checks decimal and hexadecimal digits against plain ranges for all 256 bytes, then the
 * conversions both ways and their limits.
 */
#include "text/bytes/digitbytes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/helpers.h"
#include "text/bytes/charclasses.h"

namespace {

TEST(Adgt, DecimalAndHexDigits) {
    for (int c = 0; c < 256; ++c) {
        bool dec = c >= '0' && c <= '9';
        bool hex = dec || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        EXPECT_EQ(adgtsane(c), dec) << c;
        EXPECT_EQ(chardgit(c), dec) << c;
        EXPECT_EQ(chexsane(c), hex) << c;
        if (dec) {
            EXPECT_EQ(adgtvalu(c), c - '0');
        }
        if (hex) {
            // The way back gives capitals, so small letters return 32 lower: f becomes 15, then F.
            EXPECT_EQ(chexchar(chexbyte(c)), c >= 'a' ? c - 32 : c) << c;
        }
    }
    EXPECT_EQ(chexchar(10), 'A');
    EXPECT_EQ(chexchar(15), 'F');
    EXPECT_EQ(chexbyte('f'), 15);
    EXPECT_EQ(chexbyte('F'), 15);
    EXPECT_DEATH(adgtvalu('a'), "adgtsane\\(u\\)");
    EXPECT_DEATH(chexchar(-1), "u>=0");
    EXPECT_DEATH(chexchar(16), "u<16");
    EXPECT_KOLMFAIL(chexbyte('g'), "chexbyte");
}

}  // namespace

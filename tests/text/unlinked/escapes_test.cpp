/*
 * Checks text with terminal escapes: whether it is valid, how it splits into glyphs at either end,
 * how colour markers decode to bytes, and how character cells pack a face with two colours. For
 * validity, refsane is a slow and direct model. Fixed cases tie both it and mailsane to known
 * answers, and random strings then compare the two. Inputs outside a function's precondition are
 * death tests matched on the assertion's text.
 */
#include "text/unlinked/escapes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/text/helpers.h"
#include "text/values/bytestrings.h"
#include "text/values/render.h"

namespace {

const std::string esc = "\033";

// The validity walk as written, searching every prefix after an escape that
// precedes a high byte: the plain reference for mailsane.
bool refsane(std::string u) {
    while (!u.empty()) {
        unsigned char c = u[0];
        if (c >= 128) {
            int64_t n = cstrhigh(u, 0);
            // A high byte that does not start a sequence of 2 to 4 bytes, such as a lone 0x80, is
            // dropped by itself and is no error.
            size_t cut = 1;
            if (n >= 2 && n <= 4) {
                cut = size_t(n);
                for (int64_t i = 1; i < n; ++i) {
                    // Running out of text inside a sequence is invalid, but a wrong byte merely
                    // ends it: 0xE0 0x80 fails, while 0xC0 'a' drops 0xC0 and goes on at 'a'.
                    if (size_t(i) >= u.size()) return false;
                    if (cstrhigh(u, i) != 1) {
                        cut = size_t(i);
                        break;
                    }
                }
            }
            u.erase(0, cut);
        } else if (c == 27) {
            if (u.size() == 1) return false;
            unsigned char d = u[1];
            if (d >= 128) {
                // The shortest valid prefix after the escape is taken with it. For 0xC0 0xC0 0x80
                // the prefixes of 1 and 2 bytes end inside a sequence, so j stops at 3.
                size_t j = 1;
                while (j < u.size() && !refsane(u.substr(1, j))) ++j;
                if (j >= u.size()) return false;
                u.erase(0, 1 + j);
            } else if (d != '[') {
                u.erase(0, 2);
            } else {
                if (u.size() == 2) return false;
                // After the bracket come bytes 48 to 63, then bytes 32 to 47, then one final byte.
                // A text that ends before the final byte is invalid.
                size_t i = 2;
                while (i < u.size() && u[i] >= 48 && u[i] <= 63) ++i;
                while (i < u.size() && u[i] >= 32 && u[i] <= 47) ++i;
                if (i == u.size()) return false;
                // A high byte in the final place is left for the next round, which reads it as the
                // start of a glyph. A low one is consumed with the sequence.
                u.erase(0, static_cast<unsigned char>(u[i]) >= 128 ? i : i + 1);
            }
        } else {
            u.erase(0, 1);
        }
    }
    return true;
}

TEST(Escapes, ValidityCases) {
    struct Case {
        std::string u;
        bool sane;
    } cases[] = {
        {"", true},
        {bytes({0x80}), true},
        {bytes({255}), true},
        {esc, false},
        {esc + "[", false},
        {esc + "[12", false},
        {esc + "[31m", true},
        {bytes({0xE0, 0x80}), false},
        {bytes({0xE0, 0x80, 0x80}), true},
        {bytes({0xC0, 'a'}), true},
        {esc + bytes({0xC0}), false},
        {esc + bytes({0xC0, 0x80}), true},
        {esc + bytes({0xC0, 0xC0, 0x80}), true},
        {esc + "[1" + bytes({0x80}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mailsane(c.u), c.sane) << cstrdump(c.u);
        EXPECT_EQ(refsane(c.u), c.sane) << cstrdump(c.u);
    }
}

TEST(Escapes, ValidityAgreesWithReference) {
    // The fixed seed gives the same strings on each run, so a failure can be repeated.
    std::mt19937 rng(113);
    const unsigned char pool[] = {27, '[', '1', ';', ' ', 'm', 'a', 0x80, 0xBF, 0xC3, 0xE2, 0xF0, 0xF8, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        std::string u;
        // Lengths stay between 0 and 8, which keeps the nested prefix search in refsane short.
        for (size_t n = rng() % 9; n; --n) u += char(pool[rng() % sizeof pool]);
        ASSERT_EQ(mailsane(u), refsane(u)) << cstrdump(u);
    }
}

TEST(Escapes, GlyphSplit) {
    struct Case {
        // head and tail split after the first glyph, peel and last before the final one, so head +
        // tail and peel + last both rebuild u. An escape sequence is a glyph of its own and is not
        // cut.
        std::string u, head, tail, last, peel;
    } cases[] = {
        {esc + "[31mx", esc + "[31m", "x", "x", esc + "[31m"},
        {esc + "rab", esc + "r", "ab", "b", esc + "ra"},
        {"ab", "a", "b", "b", "a"},
        {"abc", "a", "bc", "c", "ab"},
        {"a" + esc + "g", "a", esc + "g", esc + "g", "a"},
        {esc + "[ !xy", esc + "[ !x", "y", "y", esc + "[ !x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mailhead(c.u), c.head) << cstrdump(c.u);
        EXPECT_EQ(mailtail(c.u), c.tail) << cstrdump(c.u);
        EXPECT_EQ(maillast(c.u), c.last) << cstrdump(c.u);
        EXPECT_EQ(mailpeel(c.u), c.peel) << cstrdump(c.u);
    }
    // refsane accepts these two bytes, but mailhead stops on them because a high first byte has to
    // follow an escape.
    EXPECT_DEATH(mailhead(bytes({0xC3, 0x80})), "u\\[0\\]=='\\\\033'");
    EXPECT_DEATH(mailhead(""), "u!=\"\"");
    EXPECT_DEATH(mailtail(esc), "mailsane\\(u\\)");
    EXPECT_DEATH(mailpeel(""), "u.size\\(\\)");
}

TEST(Escapes, MarkersAndDecoding) {
    // After the r marker a glyph decodes with 128 added, so 'A' gives 65 + 128 = 193, and the y
    // marker returns to plain bytes.
    EXPECT_EQ(ergbtext("A" + esc + "rA" + esc + "yA"), bytes({65, 193, 65}));
    EXPECT_EQ(ergbtext(esc + "gJ"), bytes({0}));
    EXPECT_EQ(ergbtext("plain text\n"), "plain text\n");
    EXPECT_EQ(ergbrgbe(esc + "y"), 3);
    EXPECT_EQ(ergbrgbe(esc + "r"), 1);
    EXPECT_EQ(rgbeergb(2), esc + "g");
    EXPECT_EQ(rgbenumb(3), 3);
    EXPECT_TRUE(ergbwell(""));
    EXPECT_TRUE(ergbwell(esc + "y"));
    EXPECT_TRUE(ergbwell("a" + esc + "rb\n"));
    EXPECT_FALSE(ergbwell(esc + "x"));
    EXPECT_FALSE(ergbwell(bytes({'a', 7})));
    EXPECT_FALSE(ergbsane(esc + "b"));
    EXPECT_DEATH(ergbrgbe(esc + "b"), "ergbsane\\(u\\)");
    EXPECT_DEATH(rgbeergb(4), "rgbesane\\(u\\)");
    EXPECT_DEATH(ergbtext(esc + "[1m"), "h.size\\(\\)==1");
    EXPECT_DEATH(ergbtext(bytes({7})), "cusssane\\(u\\)");
    // Every byte survives its rendering by class and glyph.
    for (int b = 0; b < 256; ++b) {
        // Class 3 covers the visible bytes 33 to 126, class 1 the same range shifted up by 128,
        // and class 2 the rest. Newline and space are in class 2 but are written as themselves.
        unsigned char k = b >= 33 && b <= 126 ? 3 : b >= 161 && b <= 254 ? 1 : 2;
        std::string glyph(1, char(b == 10 || b == 32 ? b : charnopq(b)));
        EXPECT_EQ(ergbtext(rgbeergb(k) + glyph), bytes({b})) << b;
    }
}

TEST(Escapes, CharacterCells) {
    // The face is the low byte and the colours lie above it: 0x21 over 65 gives 0x2141, with 1 as
    // the foreground and 2 as the background.
    uint64_t a = runemake(65, 0x21);
    EXPECT_EQ(a, 0x2141u);
    EXPECT_EQ(runeface(a), 'A');
    EXPECT_EQ(runefore(a), 1);
    EXPECT_EQ(runeback(a), 2);
    struct Case {
        uint64_t cell;
        // When both colours are equal, the foreground is replaced by 15 minus itself, 4 by 11 and
        // 12 by 3, so the face stays visible. veil marks such a cell if it has a face to show. A
        // space in equal colours is a blank, while in different colours it counts as a control and
        // shows '<'.
        unsigned char face, fore;
        bool ctrl, show, veil;
    } cases[] = {
        {runemake(65, 0x44), 'A', 11, false, true, true},
        {runemake(65, 0xCC), 'A', 3, false, true, true},
        {runeblnk(4), ' ', 11, false, false, false},
        {runemake(32, 0x21), '<', 1, true, true, false},
        {runemake(0, 0x21), '[', 1, true, true, false},
        {runemake(27, 0x21), '(', 1, true, true, false},
        {runemake(31, 0x21), ']', 1, true, true, false},
        {runemake(127, 0x21), '>', 1, true, true, false},
        {runemake(1, 0x21), 'A', 1, true, true, false},
        {runemake(26, 0x21), 'Z', 1, true, true, false},
        {runemake(128 + 'q', 0x21), 'q', 1, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runeface(c.cell), c.face) << c.cell;
        EXPECT_EQ(runefore(c.cell), c.fore) << c.cell;
        EXPECT_EQ(runectrl(c.cell), c.ctrl) << c.cell;
        EXPECT_EQ(runeshow(c.cell), c.show) << c.cell;
        EXPECT_EQ(runeveil(c.cell), c.veil) << c.cell;
    }
    // The colour is multiplied in without being cut to four bits first, so 0x11 carries into
    // higher bits.
    EXPECT_EQ(runeblnk(0x11), 0x11u * 0x1100 + 32);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(runereds(runemake(b, 0x21)), b >= 161 && b <= 254) << b;
    // Byte 160 counts only when both colours are equal; the loop above has it excluded under 0x21.
    EXPECT_TRUE(runereds(runemake(160, 0x55)));
}

}  // namespace

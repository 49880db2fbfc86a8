/*
 * Checks how arbitrary bytes are made visible on a terminal. A byte has a class and a printable
 * glyph: charnopq gives the glyph, cussshow prints it with the colour that tells the classes
 * apart, and nopqchar and cussnopq go back from class and glyph to the byte. The remaining tests
 * cover the lossy one-character form from chardens, the two printable-byte tests with their seals,
 * and the text of an address.
 */
#include "text/values/render.h"

#include <gtest/gtest.h>

#include "tests/text/helpers.h"
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace {

const std::string plain = "\033[m", green = "\033[32m", red = "\033[31m";

// The class a byte's glyph belongs to.
unsigned char rankof(int b) {
    if (b >= 33 && b <= 126) return nopqself;
    if (b >= 161 && b <= 254) return nopqhigh;
    return nopqtabl;
}

// Each byte near a class boundary: its glyph and how it shows alone.
TEST(Render, GlyphsAndColoursAtEveryBoundary) {
    struct Case {
        int b;
        char glyph;
        std::string shown;
    } cases[] = {
        {0, 'J', green + "J" + plain},    {1, 'A', green + "A" + plain},   {9, 'I', green + "I" + plain},
        {10, ',', "\n"},                  {11, 'K', green + "K" + plain},  {26, 'Z', green + "Z" + plain},
        {27, '(', green + "(" + plain},   {28, ')', green + ")" + plain},  {29, '{', green + "{" + plain},
        {30, '}', green + "}" + plain},   {31, '[', green + "[" + plain},  {32, '_', " "},
        {33, '!', "!"},                   {65, 'A', "A"},                  {126, '~', "~"},
        {127, '~', green + "~" + plain},  {128, '!', green + "!" + plain},  {143, '\\', green + "\\" + plain},
        {150, '?', green + "?" + plain},  {151, '0', green + "0" + plain},  {159, '8', green + "8" + plain},
        {160, '9', red + "9" + plain},    {161, '!', red + "!" + plain},    {185, '9', red + "9" + plain},
        {200, 'H', red + "H" + plain},    {254, '~', red + "~" + plain},    {255, ']', green + "]" + plain},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(charnopq(c.b), static_cast<unsigned char>(c.glyph)) << c.b;
        EXPECT_EQ(cussshow(bytes({c.b})), c.shown) << c.b;
    }
}

// The pairs must all differ for the way back to exist. Of the 256 bytes 94 stand for themselves,
// 94 are high and 68 use the table, which is just the 94 glyphs less the 26 lower-case letters.
TEST(Render, ClassAndGlyphFixTheByte) {
    std::set<std::pair<int, int>> seen;
    for (int b = 0; b < 256; ++b) {
        unsigned char g = charnopq(b);
        EXPECT_GE(g, 33) << b;
        EXPECT_LE(g, 126) << b;
        EXPECT_TRUE(seen.insert({rankof(b), g}).second) << b;
        EXPECT_EQ(nopqchar(rankof(b), g), b) << b;
        EXPECT_EQ(cussnopq(rankof(b), g), b) << b;
    }
    // Lower-case glyphs fold to upper case in the table class only.
    for (int g = 'a'; g <= 'z'; ++g) EXPECT_EQ(nopqchar(nopqtabl, g), nopqchar(nopqtabl, g - 32)) << g;
}

TEST(Render, BytesOfClassAndGlyph) {
    struct Case {
        int rank, glyph, b;
    } cases[] = {
        {2, 'j', 0},    {2, 'J', 0},    {2, '~', 127},  {2, '_', 32},  {2, ',', 10},  {2, ']', 255},
        {2, '9', 160},  {1, '!', 161},  {1, '9', 185},  {3, 'x', 'x'}, {3, 'J', 'J'}, {2, ' ', ' '},
        {1, ' ', ' '},  {3, '\n', '\n'}, {2, '\n', '\n'}, {0, 'A', 1},  {9, 'z', 26},  {1, 200, 72},
    };
    // The high class adds 128 modulo 256: glyph 33 gives 161, and 200 gives 328-256 = 72. Classes
    // 0 and 9 are read like the table class here, and a blank or a newline stands for itself in
    // the classes tried.
    for (const Case& c : cases) EXPECT_EQ(nopqchar(c.rank, c.glyph), c.b) << c.rank << " " << c.glyph;
    // In the table class a glyph outside the printable range has no byte and goes to the failure
    // reporter.
    EXPECT_KOLMFAIL(nopqchar(2, 5), "nopqchar");
    EXPECT_KOLMFAIL(nopqchar(2, 200), "nopqchar");
    EXPECT_KOLMFAIL(nopqchar(2, 127), "nopqchar");
}

// A colour is opened once for a whole run of bytes and reset when a bare byte or the end of the
// text follows. Between green and red the new colour is opened directly, with no reset, as between
// 159 and 160.
TEST(Render, Runs) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain text, [all] of it\n", "plain text, [all] of it\n"},
        {bytes({1, 200}), green + "A" + red + "H" + plain},
        {bytes({'a', 200, 201, 'b'}), "a" + red + "HI" + plain + "b"},
        // A newline between two green bytes closes the run and a new one opens.
        {bytes({1, '\n', 2}), green + "A" + plain + "\n" + green + "B" + plain},
        // A blank between two red bytes does the same.
        {bytes({200, ' ', 201}), red + "H" + plain + " " + red + "I" + plain},
        {bytes({31, 32, 126, 127}), green + "[" + plain + " ~" + green + "~" + plain},
        {bytes({159, 160, 254, 255}), green + "8" + red + "9~" + green + "]" + plain},
        {bytes({0, 0, 0}), green + "JJJ" + plain},
        {bytes({'x', 160}), "x" + red + "9" + plain},
    };
    for (const Case& c : cases) EXPECT_EQ(cussshow(c.in), c.out);
}

// Several bytes may share a character, so this form cannot be read back. From 130 up the expected
// characters follow the 64-digit alphabet, two bytes to a symbol: 166 gives (166-128)/2 = 19, the
// symbol r.
TEST(Render, Dens) {
    struct Case {
        int b;
        char d;
    } cases[] = {{10, '\n'}, {32, ' '},  {65, 'A'},  {126, '~'}, {0, '~'},   {1, '~'},   {2, '!'},
                 {9, '$'},   {11, '%'},  {30, '='},  {31, '='},  {127, '{'}, {128, '%'}, {129, '}'},
                 {130, '_'}, {131, '_'}, {132, 'a'}, {166, 'r'}, {168, 'u'}, {170, 's'}, {184, '0'},
                 {254, 'Y'}, {255, 'Y'}};
    for (const Case& c : cases) EXPECT_EQ(chardens(c.b), static_cast<unsigned char>(c.d)) << c.b;
}

// The two tests differ in the cases at 127 alone, which cutssane takes and cusssane refuses. Each
// seal is therefore tried with the lowest byte above its range.
TEST(Render, PrintableTests) {
    struct Case {
        int b;
        bool cuss, cuts;
    } cases[] = {{'\n', true, true}, {9, false, false},  {31, false, false},  {32, true, true},
                 {126, true, true},  {127, false, true}, {128, false, false}, {255, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(cusssane(c.b), c.cuss) << c.b;
        EXPECT_EQ(cutssane(c.b), c.cuts) << c.b;
    }
    EXPECT_DEATH(cussseal(127), "cusssane\\(u\\)");
    EXPECT_DEATH(cutsseal(128), "cutssane\\(u\\)");
}

// The text of a pointer under %p is left to the C library, so the expected value is produced by
// snprintf at run time, for the null pointer as well.
TEST(Render, AddressText) {
    int x = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%p", static_cast<void*>(&x));
    EXPECT_EQ(cutstext(&x), buffer);
    std::snprintf(buffer, sizeof buffer, "%p", static_cast<void*>(nullptr));
    EXPECT_EQ(cutstext(nullptr), buffer);
}

}  // namespace

/*
 * Pins down the helpers behind error messages: bracket classes and their words, position codes,
 * and the joined form Match[code]text. A position is spelled in base 64 with five digits, highest
 * first. Tables pair inputs with exact results, and death tests cover the arguments that end the
 * process instead of returning a value.
 */
#include "load/positions.h"

#include <gtest/gtest.h>

namespace {

TEST(Positions, Brackets) {
    EXPECT_FALSE(nchrpair('(', ']'));
    EXPECT_TRUE(nchrpair('{', '}'));
    EXPECT_TRUE(nchrpair('(', ')'));
    EXPECT_TRUE(nchrpair('[', ']'));
    EXPECT_FALSE(nchrpair('{', ')'));
    EXPECT_EQ(nchrword('('), "parenthesis");
    EXPECT_EQ(nchrword(')'), "parenthesis");
    EXPECT_EQ(nchrword('['), "bracket");
    EXPECT_EQ(nchrword(']'), "bracket");
    EXPECT_EQ(nchrword('{'), "wing");
    EXPECT_EQ(nchrword('}'), "wing");
    // The counts close both classes over the full byte range: a byte wrongly added to either one
    // fails here even if no line names it.
    int brackets = 0, mono = 0;
    for (int c = 0; c < 256; ++c) {
        brackets += nchrsane(static_cast<unsigned char>(c));
        mono += nchrmono(static_cast<unsigned char>(c));
    }
    EXPECT_EQ(brackets, 6);
    EXPECT_EQ(mono, 5);
    for (unsigned char c : std::string("!\"$`~")) EXPECT_TRUE(nchrmono(c));
}

// The digits , _ a and Y stand for 0, 1, 2 and 63. 65 is 1*64+1 and gives ,,,__ while 4096 is
// 64*64, so its 1 lands in the third place. YYYYY is 64^5-1, which makes sitemost 64^5; it has a
// code of its own and still passes sitesane.
TEST(Positions, PositionCodes) {
    const struct {
        int64_t u;
        const char* code;
    } cases[] = {{0, ",,,,,"},      {1, ",,,,_"},      {2, ",,,,a"},       {3, ",,,,b"},
                 {4, ",,,,c"},      {63, ",,,,Y"},     {64, ",,,_,"},      {65, ",,,__"},
                 {4096, ",,_,,"},   {sitemost - 1, "YYYYY"}, {sitemost, "!!!!!"}};
    for (const auto& c : cases) EXPECT_EQ(sitecode(c.u), c.code) << c.u;
    EXPECT_TRUE(sitesane(0));
    EXPECT_TRUE(sitesane(sitemost));
    EXPECT_FALSE(sitesane(-1));
    EXPECT_FALSE(sitesane(sitemost + 1));
}

TEST(Positions, ErrorString) {
    // The old content must be gone afterwards: docksite replaces the string and does not append to
    // it.
    std::string out = "old";
    EXPECT_FALSE(docksite("Match", 1, "Left dangling parenthesis.", out));
    EXPECT_EQ(out, "Match[,,,,_]Left dangling parenthesis.");
}

// The helpers nothing in the loader calls: decimal text, bits and magnitude
// of 32-bit integers, and the order of directory entries.
TEST(Positions, UncalledHelpers) {
    const struct {
        int32_t n;
        const char* text;
        int32_t bits;
    } numbers[] = {
        {0, "0", 0},
        {1, "1", 1},
        {-1, "-1", 1},
        {255, "255", 8},
        {-256, "-256", 9},
        {INT32_MAX, "2147483647", 31},
        {INT32_MIN, "-2147483648", 32},
    };
    // sitebits measures the magnitude: -256 has magnitude 2^8 and takes 9 bits, and INT32_MIN
    // takes 32.
    for (const auto& c : numbers) {
        EXPECT_EQ(siteasci(c.n), c.text);
        EXPECT_EQ(sitebits(c.n), c.bits) << c.n;
    }
    // A negative b reads in two's complement; a bit index outside 0..30 is
    // never set.
    const struct {
        int32_t a, b;
        bool set;
    } bits[] = {{0, 5, true},         {1, 5, false},          {2, 5, true},    {30, 1 << 30, true},
                {29, 1 << 30, false}, {31, INT32_MIN, false}, {31, -1, false}, {40, -1, false},
                {-1, -1, false},      {0, -1, true},          {3, -8, true},   {2, -8, false}};
    // -8 ends in the bits 11000, so bit 3 is set and bit 2 is clear.
    for (const auto& c : bits) EXPECT_EQ(sitebitq(c.a, c.b), c.set) << c.a << " " << c.b;

    // Each pair in order: the first goes before the second, never after it.
    const struct {
        const char* first;
        const char* second;
    } entries[] = {{"a/", "a"},   {"z/", "a"},   {"/", "."},    {"a/", "b/"}, {"ab/", "abc/"}, {"./", "../"},
                   {"../", "a/"}, {".", ".."},   {".", "a"},    {"..", "a"},  {"..", "..."},   {"...", "a"},
                   {"B", "a"},    {"ab", "abc"}, {"a", "\xe9"}, {".", "\x01"}};
    // Names ending in a slash come first; within either group the dot names lead, and the rest
    // compare by unsigned bytes.
    for (const auto& c : entries) {
        EXPECT_TRUE(ndirless(c.first, c.second)) << c.first << " " << c.second;
        EXPECT_FALSE(ndirless(c.second, c.first)) << c.first << " " << c.second;
    }
    // A name never goes before itself, which std::sort requires of an ordering.
    for (const char* same : {"a", "a/", ".", "..", "./"}) EXPECT_FALSE(ndirless(same, same)) << same;
}

TEST(PositionsDeath, Seals) {
    // The patterns are regular expressions, so the parentheses of the check's text are escaped.
    EXPECT_DEATH(nchrword('a'), "nchrsane\\(u\\)");
    EXPECT_DEATH(nchrpair(')', ')'), "liftsane\\(u\\)");
    EXPECT_DEATH(nchrpair('(', '('), "fallsane\\(u\\)");
    EXPECT_DEATH(sitecode(-1), "sitesane\\(u\\)");
    EXPECT_DEATH(sitecode(sitemost + 1), "sitesane\\(u\\)");
}

}  // namespace

/*
 * Fixes the exact wording of error reports, from the record Error through notetext to the coloured
 * form of noteshow, along with the usage and start reports that need no record. Further tests
 * cover copying a record, the ordering of Tier and the shortening of long values.
 */
#include "load/report.h"

#include <gtest/gtest.h>

namespace {

TEST(Report, NewRecordHoldsNoError) {
    Error e;
    EXPECT_EQ(e.name, "");
    EXPECT_EQ(e.position, -1);
    EXPECT_EQ(e.type, "Empty");
    EXPECT_EQ(e.message, "");
    EXPECT_FALSE(notesome(e));
    EXPECT_EQ(notetext(e), "No errors.\n");
}

// The name line appears when the name is not empty, while the message line stays even for an empty
// message and leaves a blank line.
TEST(Report, Texts) {
    struct Case {
        Error e;
        const char* text;
    } cases[] = {
        {{"", 4, "Match", "Unmatched bracket."}, "Error.\n Type: Match\nUnmatched bracket.\n\\/\n"},
        {{"fact", -1, "Cycle", "Cycle detected on function [fact]."},
         "Error.\n Type: Cycle\n Name: fact\nCycle detected on function [fact].\n\\/\n"},
        // A message with its own newlines keeps them; the position never shows.
        {{"", 12345, "Range", "line one\nline two"}, "Error.\n Type: Range\nline one\nline two\n\\/\n"},
        {{"x", -1, "Alive", ""}, "Error.\n Type: Alive\n Name: x\n\n\\/\n"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(notesome(c.e));
        EXPECT_EQ(notetext(c.e), c.text) << c.e.type;
    }
}

TEST(Report, ShownReportStartsPlainAndColoursOtherBytes) {
    Error e{"f\tg", -1, "Local", std::string("bad \xC8 and \x01", 11)};
    // A control byte shows in green as the letter 64 above it, so tab, 9, becomes I. A byte from
    // the upper half loses 128 and shows in red: 0xC8 becomes 0x48, H. Newlines pass unchanged.
    EXPECT_EQ(noteshow(e),
              "\033[m" "Error.\n Type: Local\n Name: f\033[32mI\033[mg\nbad \033[31mH\033[m and \033[32mA\033[m\n\\/\n");
    EXPECT_EQ(noteshow(Error{}), "\033[mNo errors.\n");
}

TEST(Report, PlainReports) {
    EXPECT_EQ(std::string(usagetext), "Error.\n Type: Usage\nUsage: zorv file arg0 arg1 arg2 ...\n\\/\n");
    // The backslash is escaped too, so a literal \x09 in a path cannot be mistaken for an escaped
    // tab. An empty path still gets its name line, with empty quotes.
    struct Case {
        std::string path, shown;
    } cases[] = {
        {"prog.zv", "prog.zv"},
        {"a\tb", "a\\x09b"},
        {"C:\\x", "C:\\x5Cx"},
        {"caf\xC3\xA9\x7F", "caf\\xC3\\xA9\\x7F"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(notestart(c.path),
                  "Error.\n Type: Start\n Name: \"" + c.shown + "\"\nCould not read program file.\n\\/\n");
}

TEST(Report, RecordIsCopiedWhole) {
    Error a{"n", 7, "Arity", "m"};
    Error b;
    b = a;
    // Changing the source after the assignment shows that b holds its own text.
    a.name = "other";
    EXPECT_EQ(b.name, "n");
    EXPECT_EQ(b.position, 7);
    EXPECT_EQ(b.type, "Arity");
    EXPECT_EQ(b.message, "m");
}

TEST(Report, TierOrdersByTextThenRank) {
    Tier a{"ab", 2}, b{"ab", 3}, c{"b", 0}, d{std::string("\xC8"), 0};
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b < c);
    EXPECT_TRUE(c < d);  // bytes compare unsigned
    EXPECT_FALSE(a < a);
    EXPECT_FALSE(a > a);
    EXPECT_TRUE(a == (Tier{"ab", 2}));
    EXPECT_FALSE(a == b);
}

TEST(Report, ClipsLongValues) {
    std::string fits(56, 'x'), over(57, 'y');
    EXPECT_EQ(loadclip(fits), fits);
    // 53 bytes and three dots make 56, so a shortened value is as long as the longest one left
    // whole.
    EXPECT_EQ(loadclip(over), std::string(53, 'y') + "...");
    EXPECT_EQ(loadclip(""), "");
}

}  // namespace

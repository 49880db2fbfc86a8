/*
 * Tests the stages a program text goes through before it is parsed: checking brackets and commas,
 * normalising blanks, pairing brackets and cutting at top-level separators. Square brackets
 * enclose literals, in which other brackets and separators do not count, and this rule runs
 * through all these stages. Source holds a text with its table of partners, Span marks a range of
 * it, and Offsets lists the cuts that the brak functions read or use up. A random test compares
 * the table with posedual, which finds a partner from the text alone.
 */
#include "load/source.h"

#include <gtest/gtest.h>

#include <random>

#include "load/positions.h"

namespace {

const char* commatext = "Comma encountered in parenthesization which is not a call list.";

// The base is added to the reported position and to the codes in the message: a fault at index 1
// with base 64 is reported at 65, spelled ,,,__.
struct MatchCase {
    std::string text;
    int64_t base;
    int64_t position;  // -1: the text passes
    std::string message;
};

// A mismatch is reported at the opener, and the message also names the closer's position. With
// several openers left, the innermost is reported: {(a gives 1. A comma list passes right after g,
// a closing bracket, ! or a tab, and fails at the start of the text or after +, a blank, a newline
// or a backslash. The comma named is the first of its group, and in (a,b)+(c,d) the later group is
// reported, at 8.
TEST(Source, BracketAndCommaCheck) {
    const std::string comma = commatext;
    const MatchCase cases[] = {
        {"", 0, -1, ""},
        {"a\\b,f\\x\\x", 0, -1, ""},
        {"a)", 0, 1, "Match[,,,,_]Left dangling parenthesis."},
        {"a)", 64, 65, "Match[,,,__]Left dangling parenthesis."},
        {"a]", 0, 1, "Match[,,,,_]Left dangling bracket."},
        {"a}", 0, 1, "Match[,,,,_]Left dangling wing."},
        {"(a]", 0, 0, "Match[,,,,,]Doesn't fit ']' at [,,,,a]."},
        {"x{a)", 0, 1, "Match[,,,,_]Doesn't fit ')' at [,,,,b]."},
        {"{(a", 0, 1, "Match[,,,,_]Right dangling parenthesis."},
        {"[a", 0, 0, "Match[,,,,,]Right dangling bracket."},
        {"x{", 0, 1, "Match[,,,,_]Right dangling wing."},
        {"[(]", 0, -1, ""},
        {"([)])", 0, -1, ""},
        {"[(])", 0, 3, "Match[,,,,b]Left dangling parenthesis."},
        {"[[a]", 0, 0, "Match[,,,,,]Right dangling bracket."},
        // The first fault of the walk is the one reported.
        {"a)(b]", 0, 1, "Match[,,,,_]Left dangling parenthesis."},
        {"(a,b)", 0, 2, "Comma[,,,,a]" + comma},
        {"(a,b)", 10, 12, "Comma[,,,,k]" + comma},
        {"x+(a,b,c)", 0, 4, "Comma[,,,,c]" + comma},
        {"(a,b)+(c,d)", 0, 8, "Comma[,,,,g]" + comma},
        {"g (a,b)", 0, 4, "Comma[,,,,c]" + comma},
        {"a\n(a,b)", 0, 4, "Comma[,,,,c]" + comma},
        {"a\\(7,5)", 0, 4, "Comma[,,,,c]" + comma},
        {"((a,b),c)", 0, 6, "Comma[,,,,e]" + comma},
        {"(a,{b})", 0, 2, "Comma[,,,,a]" + comma},
        {"(a,[)],b)", 0, 2, "Comma[,,,,a]" + comma},
        {"g(a,b)", 0, -1, ""},
        {"(g)(a,b)", 0, -1, ""},
        {"[t](a,b)", 0, -1, ""},
        {"g(a,(b))", 0, -1, ""},
        {"{a,b}", 0, -1, ""},
        {"x{a,b}y", 0, -1, ""},
        {"g((a,b))", 0, -1, ""},
        {"!(a,b)", 0, -1, ""},
        {"({a,b})", 0, -1, ""},
        {"([a,b])", 0, -1, ""},
        {"\t(a,b)", 0, -1, ""},
        {"f(a,b)(c,d)", 0, -1, ""},
        {"main,f\\g(a,b),h\\(a)", 0, -1, ""},
    };
    for (const MatchCase& c : cases) {
        std::string message = "untouched";
        int64_t position = -7;
        bool fine = progmtch(c.text, c.base, message, position);
        EXPECT_EQ(fine, c.position < 0) << c.text;
        EXPECT_EQ(progfine(c.text), fine) << c.text;
        // For a passing text neither output is compared, so callers should read them just after a
        // false result.
        if (c.position < 0) continue;
        EXPECT_EQ(position, c.position) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
}

// A fault past the last position a code can spell is still reported, with
// the last code.
TEST(Source, FaultBeyondTheLastCode) {
    std::string message;
    int64_t position = 0;
    // The position keeps its true value, sitemost+1, although sitecode would end the process on
    // it; the code in the message stops at !!!!! instead.
    EXPECT_FALSE(progmtch("a)", sitemost, message, position));
    EXPECT_EQ(position, sitemost + 1);
    EXPECT_EQ(message, "Match[!!!!!]Left dangling parenthesis.");
    // The two codes are limited separately. Here the opener is at sitemost-3 and the closer at
    // sitemost-1, the last position with an ordinary code; with the base two higher, the closer
    // alone passes the end.
    EXPECT_FALSE(progmtch("(a]", sitemost - 3, message, position));
    EXPECT_EQ(position, sitemost - 3);
    EXPECT_EQ(message, "Match[YYYYZ]Doesn't fit ']' at [YYYYY].");
    EXPECT_FALSE(progmtch("(a]", sitemost - 1, message, position));
    EXPECT_EQ(message, "Match[YYYYY]Doesn't fit ']' at [!!!!!].");
    EXPECT_FALSE(progmtch("x\\(a,b)", sitemost + 5, message, position));
    EXPECT_EQ(position, sitemost + 5 + 4);
    EXPECT_EQ(message.substr(0, 12), "Comma[!!!!!]");
    EXPECT_FALSE(progmtch("(", sitemost * 4, message, position));
    EXPECT_EQ(message, "Match[!!!!!]Right dangling parenthesis.");
}

// Outside literals, a run of blanks and newlines shrinks to one newline if it holds any, else to
// one blank, and vanishes beside operators, separators and braces. A blank next to a round or
// square bracket can survive, as in g (x) h. Tab, carriage return and NUL are not blanks, so the
// blanks on both sides of a tab remain.
TEST(Source, NormaliserRuns) {
    const struct {
        std::string raw, normal;
    } cases[] = {
        {"", ""},
        {" \n \n ", ""},
        {"  a  +  b  ", "a+b"},
        {"a \n b", "a\nb"},
        {"a\n\n\nb", "a\nb"},
        {"a  b", "a b"},
        {"a\n+b", "a+b"},
        {"a+\nb", "a+b"},
        {"a ,b", "a,b"},
        {"g (x) h", "g (x) h"},
        {"[x] y", "[x] y"},
        {"(a) b", "(a) b"},
        {"( x )", "(x)"},
        {"x { y } z", "x{y}z"},
        {"a} b", "a}b"},
        {"a \t b", "a \t b"},
        {"K\r\nx", "K\r\nx"},
        {"x\\ \n  y", "x\\y"},
        // Literals keep their blanks but those that end a line, and lose
        // their newlines.
        {"[ab  \n  cd]", "[ab  cd]"},
        {"[a  ]", "[a  ]"},
        {"[a \n]", "[a]"},
        {"[ a ]  b", "[ a ] b"},
        {"[a [b \n c] d]", "[a [b c] d]"},
        {"[(  ]  x", "[(  ] x"},
        {"  [a\n b]  ", "[a b]"},
        {std::string("a \0 b", 5), std::string("a \0 b", 5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(posecomb(c.raw), c.normal) << c.raw;
        // Normalising twice must change nothing more, so text that is already normal can be passed
        // in again.
        EXPECT_EQ(posecomb(c.normal), c.normal) << c.raw;
    }
    EXPECT_EQ(progtrim(" \n a b \n "), "a b");
    EXPECT_EQ(progtrim("\n\n"), "");
}

// The first text goes in front of the others without being split or merged: commas and NULs stay
// inside their element, and empty texts keep their place.
TEST(Source, JoinedTexts) {
    const std::string nul(1, '\0');
    const struct {
        std::string first;
        std::vector<std::string> rest, whole;
    } cases[] = {
        {"a", {}, {"a"}},
        {"a", {"b", "c"}, {"a", "b", "c"}},
        {"", {""}, {"", ""}},
        {"x" + nul, {nul, "y,z", ""}, {"x" + nul, nul, "y,z", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(progvcat(c.first, c.rest), c.whole) << c.first;
}

// A byte without a partner gives its own index, as an unclosed opener does. Round and curly
// brackets are not told apart, so ( pairs with } in (a}, but a square bracket closes nothing
// except a square one, so (] leaves 0 alone. In (a[)]b) the parenthesis inside the literal is
// passed over and 0 pairs with 6.
TEST(Source, Partners) {
    const struct {
        std::string text;
        int64_t at, dual;
    } cases[] = {
        {"(a[)]b)", 0, 6}, {"(a[)]b)", 6, 0}, {"(a[)]b)", 1, 1}, {"(a[)]b)", 2, 4},
        {"(a[)]b)", 4, 2}, {"{a(b)c}", 0, 6}, {"{a(b)c}", 2, 4}, {"{a(b)c}", 6, 0},
        {"[[a]]", 0, 4},   {"[[a]]", 1, 3},   {"[[a]]", 4, 0},   {"([(])", 0, 4},
        {"([(])", 4, 0},   {"(a}", 0, 2},     {"(ab", 0, 0},     {"ab]", 2, 2},
        {"[a", 0, 0},      {"(]", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(posedual(c.text, c.at), c.dual) << c.text << " " << c.at;
}

TEST(SourceDeath, PartnerOutsideTheText) {
    EXPECT_DEATH(posedual("ab", -1), "init>=0");
    EXPECT_DEATH(posedual("ab", 2), "init<hero\\.size\\(\\)");
    // brakpick needs at least one cut left, even though it takes a fallback value.
    EXPECT_DEATH(brakpick(Offsets{}, 3), "r!=u\\.end\\(\\)");
}

// Random texts over the bracket characters: on every text the check passes,
// the table of partners agrees with posedual at every square bracket and at
// every other bracket outside a literal (those the table pairs); on every
// text it pairs each bracket with one partner and pairs never cross.
TEST(Source, PartnerTableAgreesWithTheWalk) {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 rng(17);
    const std::string alphabet = "()[]{}a,";
    int balanced = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        int n = int(rng() % 14);
        for (int i = 0; i < n; ++i) text += alphabet[rng() % alphabet.size()];
        Source source(text);
        for (int64_t i = 0; i < source.size(); ++i) {
            int64_t d = source.dual(i);
            // Partnership holds in both directions, and a byte without a partner satisfies this
            // too by giving itself.
            ASSERT_EQ(source.dual(d), i) << text;
            if (d > i) {
                // Whatever lies strictly inside a pair must have its partner inside as well, or
                // two pairs would cross.
                for (int64_t j = i + 1; j < d; ++j) ASSERT_TRUE(source.dual(j) > i && source.dual(j) < d) << text;
            }
        }
        if (!progfine(text)) continue;
        ++balanced;
        for (int64_t i = 0; i < source.size(); ++i) {
            bool square = source.at(i) == '[' || source.at(i) == ']';
            if (square || source.dual(i) != i) {
                ASSERT_EQ(source.dual(i), posedual(text, i)) << text << " at " << i;
            }
        }
    }
    // Without enough texts that pass the check, the comparison with posedual would prove little.
    EXPECT_GT(balanced, 500);
}

std::vector<int64_t> listed(const Offsets& l) { return std::vector<int64_t>(l.begin(), l.end()); }

// A group is skipped whole, so in a,(b,c),[d,e],g the commas at 4 and 10 are left out. An opening
// brace can itself be in the set: it is then listed, but the semicolon inside its group still is
// not.
TEST(Source, TopLevelPositions) {
    EXPECT_EQ(listed(posecuts("a,(b,c),[d,e],g", ",")), (std::vector<int64_t>{1, 7, 13}));
    EXPECT_EQ(listed(posecuts("x{a;b}y;z", ";\\{")), (std::vector<int64_t>{1, 7}));
    EXPECT_EQ(listed(posecuts("a\n,b", "\n,")), (std::vector<int64_t>{1, 2}));
    // A NUL byte is in no set.
    EXPECT_TRUE(posecuts(std::string("a\0b", 3), ",").empty());
    EXPECT_TRUE(posecuts("", ",").empty());

    const struct {
        std::string text;
        int64_t start, found;
    } seeks[] = {{"a(b,c),d", 0, 6}, {"[a,b],c", 0, 5}, {"a(b,c)", 0, -1}, {"a,b,c", 2, 3},
                 {"a,b,c", 4, -1},   {"[a[,]b],", 0, 7}, {"{,}(,),", 0, 6}};
    for (const auto& c : seeks) {
        // The span keeps a pointer to this source, so the source must outlive it.
        Source source(c.text);
        EXPECT_EQ(progseek(c.start, Span{&source, 0, source.size()}, ","), c.found) << c.text;
    }
}

TEST(Source, Cutters) {
    Source sum("a+b++c");
    Span t{&sum, 0, sum.size()};
    // The cuts are 1, 3 and 4. brakhead reads the piece before the first cut and removes nothing,
    // while braktail removes the first cut and returns the piece up to the next one, or to the
    // end.
    Offsets l = posecuts(t, "+");
    EXPECT_EQ(brakhead(l, t).text(), "a");
    // The result is the second cut, where the next braktail piece ends; the fallback is returned
    // once a single cut is left, as below with 99.
    EXPECT_EQ(brakpick(l, 99), 3);
    EXPECT_EQ(braktail(l, t).text(), "b");
    EXPECT_EQ(braktail(l, t).text(), "");
    EXPECT_EQ(brakpick(l, 99), 99);
    EXPECT_TRUE(braksome(l));
    EXPECT_EQ(braktail(l, t).text(), "c");
    EXPECT_TRUE(braknone(l));
    // With no cuts left the whole span is one piece, so a text without separators needs no special
    // case.
    EXPECT_EQ(brakhead(l, t).text(), "a+b++c");

    // Now from the back: brakdrop reads the piece after the last cut and keeps the cut, while
    // brakback removes it and returns the piece before it. Pieces therefore come out last to
    // first.
    l = posecuts(t, "+");
    EXPECT_EQ(brakdrop(l, t).text(), "c");
    EXPECT_EQ(brakback(l, t).text(), "");
    EXPECT_EQ(brakback(l, t).text(), "b");
    EXPECT_EQ(brakback(l, t).text(), "a");
    EXPECT_EQ(brakdrop(l, t).text(), "a+b++c");

    // A let's brace stands for its whole group.
    Source let("x{y,z}b\\c{}");
    t = Span{&let, 0, let.size()};
    // The braces at 1 and 9 are cuts and so is the backslash at 7. brakthru reads the inside of
    // the last cut's group without removing it, so it must be called before brakback. The piece b
    // starts at 6, after the closing brace, not right after the cut at 1.
    l = posecuts(t, ";\\{");
    EXPECT_EQ(listed(l), (std::vector<int64_t>{1, 7, 9}));
    EXPECT_EQ(brakdrop(l, t).text(), "");
    EXPECT_EQ(brakthru(l, t).text(), "");
    EXPECT_EQ(brakback(l, t).text(), "c");
    EXPECT_EQ(brakback(l, t).text(), "b");
    EXPECT_EQ(brakthru(l, t).text(), "y,z");
    EXPECT_EQ(brakback(l, t).text(), "x");

    // The loader's forms over a whole program text.
    std::string program = "m,f\\(a,b),,g";
    // The cuts are 1, 9 and 10: the comma in the argument list is no cut, and two adjacent commas
    // yield an empty definition.
    l = posecuts(program, ",");
    EXPECT_EQ(brakhead(l, program), "m");
    EXPECT_EQ(braktail(l, program), "f\\(a,b)");
    EXPECT_EQ(braktail(l, program), "");
    EXPECT_EQ(braktail(l, program), "g");
    EXPECT_TRUE(braknone(l));
}

}  // namespace

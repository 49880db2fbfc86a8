/*
 * Tests the counted handle on graph nodes. Copying and assigning move the node's reference count,
 * comparison goes by node and not by text, and leaves of different kinds read back by different
 * rules about where their text ends. The last tests build terms with free functions and check that
 * asking a leaf for a child stops the program.
 */
#include "term/graph/term.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Term, CopyAndAssignCounts) {
    Term a("a");
    EXPECT_EQ(nodecount(a.n), 1u);
    {
        Term b = a;
        EXPECT_EQ(nodecount(a.n), 2u);
    }
    EXPECT_EQ(nodecount(a.n), 1u);
    // Going through a reference makes this a true self-assignment. The count is 1 here, so an
    // assignment that released the old node before taking the new one would free the node it is
    // about to keep.
    Term& self = a;
    a = self;
    EXPECT_EQ(nodecount(a.n), 1u);
    Term c = a;
    // c already shares the node, so assigning it again must leave the count at 2, not 3.
    c = a;
    EXPECT_EQ(nodecount(a.n), 2u);
    Term d("d");
    // One count moves from a node to the other: a's falls from 2 to 1 and d's rises from 1 to 2.
    c = d;
    EXPECT_EQ(nodecount(a.n), 1u);
    EXPECT_EQ(nodecount(d.n), 2u);
}

TEST(Term, Queries) {
    Term f("f"), x("x");
    Term app = f.apply(x);
    EXPECT_TRUE(app.p());
    EXPECT_FALSE(app.o());
    EXPECT_EQ(app.q(), f);
    EXPECT_EQ(app.r(), x);
    EXPECT_EQ(app.t(), 0);
    EXPECT_STREQ(app.s(), "");
    EXPECT_EQ(app.u(), "");
    EXPECT_EQ(Term().t(), 0);
    // One count is the handle f, the other is held by app, which is still alive.
    EXPECT_EQ(nodecount(f.n), 2u);
    Term two = f(x, Term("y"));
    EXPECT_EQ(two.q().q(), f);
    EXPECT_EQ(std::string(two.r().s()), "y");
    // Arguments nest to the left, as ((((f x) x) x) x), so it takes four steps to get back to f.
    Term four = f(x, x, x, x);
    EXPECT_EQ(four.q().q().q().q(), f);
}

TEST(Term, IdentityNotContent) {
    Term a("same"), b("same");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    // Which of two separate nodes comes first isn't fixed, so the test asks just that exactly one
    // direction holds.
    EXPECT_TRUE((a < b) != (b < a));
}

TEST(Term, TextOfEachKindOfLeaf) {
    std::string bytes("(b)x\0y", 6);
    struct Case {
        std::string text;
        std::string u;
    } cases[] = {
        {"[ab]", "[ab]"},
        {"05", "05"},
        {"]x", "]x"},
        {"abc", "abc"},
        {"()", "()"},
        {bytes, bytes},
        {std::string("(b)x\0yTRAILING", 14), bytes},
        {std::string(" \0\0\0\0\0\0\0\0", 9), std::string(" \0\0\0\0\0\0\0\0", 9)},
        {std::string(" abcdefghij", 11), " abcdefgh"},
        {std::string("k\0z", 3), "k"},
        // Malformed leaves never read past their end.
        {"(dx", "(dx"},
        {"(Y)ab", "(Y)ab"},
        {"(%)ab", "(%)ab"},
        {" ab", " ab"},
    };
    for (const Case& c : cases) {
        Term leaf(c.text);
        EXPECT_EQ(leaf.u(), c.u) << c.text;
        EXPECT_EQ(leaf.ulen(), c.u.size());
    }
}

TEST(Term, LongBracketTextCachesLength) {
    std::string text = "[" + std::string(69998, 'a') + "]";
    Term leaf(text);
    EXPECT_EQ(nodegets(leaf.n), 0u);
    EXPECT_EQ(leaf.u(), text);
    // The stored length was 0 until the text was asked for; now it is 1 + 69998 + 1 = 70000.
    EXPECT_EQ(nodegets(leaf.n), 70000u);
    // A long text holding a NUL keeps every byte.
    text[100] = 0;
    Term nul(text);
    EXPECT_EQ(nul.u(), text);
    // A C string ends at its first NUL, here at index 100, though the leaf holds all 70000 bytes.
    EXPECT_EQ(std::string(nul.s()).size(), 100u);
}

TEST(Term, LongDigitTextCachesLength) {
    std::string text(70000, '9');
    Term leaf(text);
    EXPECT_EQ(leaf.u(), text);
    EXPECT_EQ(nodegets(leaf.n), 70000u);
}

TEST(Term, FreeBuilders) {
    Term a = selfleaf("a");
    Term b = selflstr(std::string("b\0c", 3));
    // A leaf that starts with this letter reads back up to its NUL, while the one below, starting
    // with a digit, keeps all three bytes.
    EXPECT_EQ(b.u(), "b");
    Term c = cordnode(std::string("1\0c", 3));
    EXPECT_EQ(c.u(), std::string("1\0c", 3));
    Term p = selfmate(a, b);
    EXPECT_EQ(p.q(), a);
    EXPECT_EQ(nodecount(a.n), 2u);
}

TEST(TermDeath, ChildOfLeaf) {
    Term a("a");
    EXPECT_DEATH(a.q(), "!nodegetu\\(n\\)");
    EXPECT_DEATH(a.r(), "!nodegetu\\(n\\)");
    EXPECT_DEATH(Term(static_cast<Node*>(nullptr)), "_");
}

}  // namespace

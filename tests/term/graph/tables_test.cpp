#include "term/graph/tables.h"

#include <gtest/gtest.h>

namespace {

TEST(Tables, GettersAreSingletons) {
    EXPECT_EQ(&bothoath(), &bothoath());
    EXPECT_EQ(&bothbike(), &bothbike());
    EXPECT_EQ(&bothsyms(), &bothsyms());
}

TEST(Tables, InterningSharesLeavesNotPairs) {
    bothsyms().clear();
    Term g("g"), a("a");
    Term first = ternnode(g(a));
    Term second = ternnode(g(a));
    EXPECT_NE(first, second);
    EXPECT_EQ(first.q(), second.q());
    EXPECT_EQ(first.r(), second.r());
    Term other("g");
    EXPECT_EQ(ternnode(other), first.q());
}

TEST(Tables, RightmostLeafWins) {
    bothsyms().clear();
    Term a1("a"), a2("a"), b("b"), c("c");
    Term t = ternnode(a1(b).apply(a2(c)));
    EXPECT_EQ(t.r().q(), a2);
    EXPECT_EQ(t.q().q(), a2);
}

TEST(Tables, KeysAreWholeTexts) {
    bothsyms().clear();
    Term r1(std::string(" \0\0\0\0\0\0\x01\x02", 9)), r2(std::string(" \0\0\0\0\0\0\x01\x03", 9));
    EXPECT_NE(ternnode(r1), ternnode(r2));
    Term s1(std::string("(b)x\0", 5)), s2(std::string("(b)x\0", 5));
    EXPECT_EQ(ternnode(s1), ternnode(s2));
}

// A value built by doubling is a tree of 2^n leaves over n + 1 nodes:
// interning it visits each node once, and what the value shares the result
// shares, in place of a tree as large as every path through it.
TEST(Tables, SharedGraphInternsOnceANode) {
    bothsyms().clear();
    Term v("V"), x("[leaf]");
    for (int i = 0; i < 200; ++i) x = v(x, x);
    Term interned = ternnode(x);
    EXPECT_NE(interned, x);
    EXPECT_EQ(interned.q().r(), interned.r());
    Term bottom = interned;
    for (int i = 0; i < 200; ++i) bottom = bottom.r();
    EXPECT_EQ(bottom, bothsyms().at("[leaf]"));
    EXPECT_EQ(interned.q().q(), bothsyms().at("V"));
}

TEST(Tables, DeepTermInterns) {
    bothsyms().clear();
    Term k("K"), t = k;
    for (int i = 0; i < 1000000; ++i) t = t(k);
    for (int i = 0; i < 1000000; ++i) t = k(t);
    Term interned = ternnode(t);
    EXPECT_TRUE(interned.p());
    EXPECT_EQ(interned.q(), k);
}

}  // namespace

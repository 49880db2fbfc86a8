#include "term/graph/booleans.h"

#include <gtest/gtest.h>

namespace {

TEST(Booleans, OnlyTheFirstByteOfALeafDecides) {
    struct Case {
        Term p;
        bool sane;
        bool truth;
    } cases[] = {
        {Term("K"), true, true},   {Term("H"), true, false},   {Term("Kx"), true, true},
        {Term("Hello"), true, false}, {Term("I"), false, false}, {Term(""), false, false},
        {Term("k"), false, false}, {Term("Z"), false, false},
        {selfmate(Term("K"), Term("K")), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coolsane(c.p), c.sane) << c.p.s();
        if (c.sane) {
            EXPECT_EQ(coolbool(c.p), c.truth) << c.p.s();
        }
    }
}

TEST(Booleans, CondPicksTheValue) {
    EXPECT_EQ(coolcond(Term("K"), 8), 8u);
    EXPECT_EQ(coolcond(Term("H"), 8), 0u);
    EXPECT_EQ(coolcond(Term("K"), UINT64_MAX), UINT64_MAX);
}

TEST(Booleans, OneByteTextsAndLeaves) {
    EXPECT_EQ(coolstrn('x'), "x");
    EXPECT_EQ(coolstrn(0), std::string(1, '\0'));
    Term a = coolwrap('x'), b = coolwrap('x');
    EXPECT_NE(a, b);
    EXPECT_EQ(a.u(), "x");
    EXPECT_TRUE(a.o());
    EXPECT_EQ(nodecount(a.n), 1u);
    Term z = coolwrap(0);
    EXPECT_EQ(nodesize(z.n), 1u);
    EXPECT_EQ(z.t(), 0);
}

TEST(BooleansDeath, NonBooleanStops) {
    EXPECT_DEATH(coolbool(Term("I")), "coolsane\\(p\\)");
    EXPECT_DEATH(coolbool(selfmate(Term("K"), Term("H"))), "coolsane\\(p\\)");
    EXPECT_DEATH(coolcond(Term("Z"), 1), "coolsane\\(p\\)");
}

}  // namespace

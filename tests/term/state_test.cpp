#include "term/state.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using fixture::show;

TEST(State, FramesBuildAndComeApart) {
    Term e("e"), a("a"), h("h"), v("v");
    Term start = statinit(e);
    EXPECT_EQ(show(start), "(I e)");
    EXPECT_TRUE(kontnone(statkont(start)));
    EXPECT_EQ(statexpr(start), e);

    Term k = statkont(start);
    Term argf = kontargu(k, a);
    EXPECT_EQ(show(argf), "(B I (T a))");
    EXPECT_TRUE(kontfram(argf));
    EXPECT_TRUE(kontargf(argf));
    EXPECT_EQ(argf.q().r(), k);

    Term funf = kontfunc(argf, h);
    EXPECT_EQ(show(funf), "(B (B I (T a)) h)");
    EXPECT_TRUE(kontfram(funf));
    EXPECT_FALSE(kontargf(funf));
    EXPECT_FALSE(kontnone(funf));

    Term popped = kontpops(funf, v);
    EXPECT_EQ(statkont(popped), argf);
    EXPECT_EQ(show(statexpr(popped)), "(h v)");
    Term back = kontpops(argf, v);
    EXPECT_TRUE(kontnone(statkont(back)));
    EXPECT_EQ(show(statexpr(back)), "(T a v)");
    EXPECT_FALSE(kontfram(Term("I")));
}

TEST(StateDeath, PoppingWhatIsNoFrame) {
    EXPECT_DEATH(kontpops(Term("I"), Term("v")), "q.p\\(\\)");
    EXPECT_DEATH(kontpops(selfmate(Term("B"), Term("x")), Term("v")), "q.q\\(\\).p\\(\\)");
    EXPECT_DEATH(kontpops(selfmate(selfmate(Term("C"), Term("I")), Term("x")), Term("v")), "q.q\\(\\).q\\(\\).t\\(\\)=='B'");
}

}  // namespace

/*
 * Builds evaluator states and continuation frames, then takes them apart again. A continuation is
 * a chain of terms (B k f) that ends in I: f is (T a) for a waiting argument a, or else the
 * waiting function itself. Popping applies f to the current expression and goes on with k.
 */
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

    Term k1 = funf, e1 = v;
    kontpops(k1, e1);
    EXPECT_EQ(k1, argf);
    EXPECT_EQ(show(e1), "(h v)");
    // The argument frame is applied as it stands, giving (T a (h v)); swapping the two is left to
    // the rule for T.
    kontpops(k1, e1);
    EXPECT_TRUE(kontnone(k1));
    EXPECT_EQ(show(e1), "(T a (h v))");

    // A lazy head takes a waiting argument as it is; a let waits for its value.
    Term k2 = argf, e2 = h;
    // Taking the argument skips the T form and gives (h a) at once.
    konttake(k2, e2);
    EXPECT_TRUE(kontnone(k2));
    EXPECT_EQ(show(e2), "(h a)");
    kontlets(k2, Term("x"), e);
    EXPECT_EQ(show(k2), "(B I (\\ x e))");
    EXPECT_FALSE(kontargf(k2));
    EXPECT_FALSE(kontfram(Term("I")));
}

TEST(StateDeath, PoppingWhatIsNoFrame) {
    struct Case {
        Term k;
        const char* check;
    } cases[] = {{Term("I"), "q.p\\(\\)"},
                 {selfmate(Term("B"), Term("x")), "q.q\\(\\).p\\(\\)"},
                 {selfmate(selfmate(Term("C"), Term("I")), Term("x")), "q.q\\(\\).q\\(\\).t\\(\\)=='B'"}};
    for (Case& c : cases) {
        Term e("v");
        EXPECT_DEATH(kontpops(c.k, e), c.check);
    }
}

}  // namespace

#include "term/eval/state.h"

#include <gtest/gtest.h>

#include "tests/term/fixture.h"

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
    // kontpops updates both arguments: the continuation drops one frame and the expression goes
    // under that frame's function. So h is applied first, then (T a) to the result.
    kontpops(k1, e1);
    EXPECT_EQ(k1, argf);
    EXPECT_EQ(show(e1), "(h v)");
    kontpops(k1, e1);
    EXPECT_TRUE(kontnone(k1));
    EXPECT_EQ(show(e1), "(T a (h v))");

    // A lazy head takes a waiting argument as it is; a let waits for its value.
    Term k2 = argf, e2 = h;
    // Taking writes the argument behind the head, (h a), where a pop would give (T a h).
    konttake(k2, e2);
    EXPECT_TRUE(kontnone(k2));
    EXPECT_EQ(show(e2), "(h a)");
    kontlets(k2, Term("x"), e);
    EXPECT_EQ(show(k2), "(B I (\\ x e))");
    EXPECT_FALSE(kontargf(k2));
    EXPECT_FALSE(kontfram(Term("I")));
}

// The step loop's native frames answer every query as the frames built as
// terms do, over whatever continuation term they were handed.
TEST(State, NativeFramesReadAsTermFrames) {
    Term a("a"), h("h"), v("v"), x("x");
    Kont k(kontargu(Term("I"), Term("b")));
    EXPECT_FALSE(k.none());
    EXPECT_TRUE(k.argf());
    k.func(h);
    EXPECT_FALSE(k.argf());
    EXPECT_EQ(k.wait(3), 0);
    // A function part (T x) reads as an argument frame holding x.
    k.func(selfmate(Term("T"), x));
    k.argu(a);
    EXPECT_TRUE(k.argf());
    EXPECT_EQ(k.wait(1), 1);
    // Only the unbroken run of argument frames on top counts: a and (T x) make 2, and h hides b.
    EXPECT_EQ(k.wait(5), 2);
    EXPECT_EQ(show(k.term()), "(B (B (B (B I (T b)) h) (T x)) (T a))");
    EXPECT_TRUE(k.none());

    Kont j(kontargu(Term("I"), Term("b")));
    j.func(h);
    j.argu(a);
    Term e = v;
    j.argapply(e);
    EXPECT_EQ(show(e), "(v a)");
    j.pops(e);
    EXPECT_EQ(show(e), "(h (v a))");
    // This b comes from the term the stack was started with, not from a pushed frame.
    j.argapply(e);
    EXPECT_EQ(show(e), "(h (v a) b)");
    EXPECT_TRUE(j.none());

    Kont i(Term("I"));
    i.argu(a);
    i.lets(x, v);
    EXPECT_EQ(i.wait(2), 0);
    Term f = h;
    i.pops(f);
    EXPECT_EQ(show(f), "(\\ x v h)");
    i.pops(f);
    EXPECT_EQ(show(f), "(T a (\\ x v h))");
    i.argu(a);
    i.clear();
    EXPECT_TRUE(i.none());
    EXPECT_EQ(show(i.term()), "I");
}

TEST(StateDeath, PoppingWhatIsNoFrame) {
    // Each case gets one check further: a leaf, a pair with a leaf head, then the right shape
    // under the wrong letter.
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

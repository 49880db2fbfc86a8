#include "term/eval/rewrites.h"

#include <gtest/gtest.h>

#include <string>

#include "term/graph/annotate.h"
#include "term/graph/shapes.h"
#include "tests/term/fixture.h"

namespace {

using fixture::lam;
using fixture::mk;
using fixture::show;

class Rewrites : public fixture::Prelude {};

TEST_F(Rewrites, FunkFindsTheFirstBadBinder) {
    Term inner = selfmate(selfmate(Term("\\"), Term("a1")), Term("a"));
    Term outer = lam('a', inner);
    EXPECT_EQ(selffunk(outer), inner);
    Term none = selffunk(mk("K a (b c)"));
    EXPECT_TRUE(none.o());
    EXPECT_EQ(none.u(), "");
    // An outer offender is found before an inner one.
    Term bad = selfmate(selfmate(Term("\\"), Term("A1")), inner);
    EXPECT_EQ(selffunk(bad), bad);
    // A let's binder, and the function part before the argument.
    Term let = selfmate(selfmate(selfmate(Term("{"), Term("5")), Term("K")), Term("a"));
    EXPECT_EQ(selffunk(selfmate(let, inner)), let);
    EXPECT_EQ(selffunk(selfmate(Term("K"), inner)), inner);
    // A pair in binder place reads as the empty text, which is no name.
    Term pairbinder = selfmate(selfmate(Term("\\"), mk("a b")), Term("a"));
    EXPECT_EQ(selffunk(pairbinder), pairbinder);
    // Names as source writes them are good binders.
    EXPECT_TRUE(selffunk(selfmate(selfmate(Term("\\"), Term("foo")), Term("foo"))).o());
}

TEST_F(Rewrites, RewritesRebuildEveryPair) {
    Term q = mk("(\\ foo)(g foo)");
    Term w = selfwrit(q, Term("a"), "foo");
    EXPECT_EQ(show(w), "(\\ a (g a))");
    EXPECT_EQ(w.q().q(), q.q().q());
    Term kk = mk("K K");
    EXPECT_NE(selfwrit(kk, Term("a"), "x"), kk);
    Term s = semaswap(mk("I K (K (I K))"), Term("Z"), mk("I K"));
    EXPECT_EQ(show(s), "(Z (K Z))");
    Term plain = mk("K a (b c)");
    Term same = selfundo(plain);
    EXPECT_NE(same, plain);
    EXPECT_TRUE(selftwin(same, plain));
}

TEST_F(Rewrites, UndoCarriesOutBetaAndLets) {
    EXPECT_EQ(show(selfundo(mk("(\\ a)(a a) K"))), "(K K)");
    EXPECT_EQ(show(selfundo(mk("({ a)(K,I a)"))), "(I K)");
    EXPECT_EQ(show(selfundo(mk("(\\ a)((\\ b)(b) a)"))), "(\\ a a)");
    // A redex that a substitution makes stays.
    EXPECT_EQ(show(selfundo(mk("(\\ a)(a K) ((\\ b)(b))"))), "(\\ b b K)");
    EXPECT_EQ(show(selfundo(mk("K ((\\ a)(a) I)"))), "(K I)");
}

// Every walk keeps its own stack: a term a million nodes deep along either
// side goes through each of them.
TEST_F(Rewrites, MillionDeepTermsNeedNoNativeStack) {
    auto [right, rightk, left] = fixture::deepterms(1000000);
    EXPECT_TRUE(selftwin(selfwrit(right, Term("K"), "a"), rightk));
    EXPECT_TRUE(selftwin(semaswap(right, Term("K"), Term("a")), rightk));
    EXPECT_TRUE(selffunk(lam('a', right)).o());
    EXPECT_TRUE(selftwin(selfundo(right), right));
}

}  // namespace

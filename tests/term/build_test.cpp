/*
 * Checks the functions that build, take apart, compare and rewrite terms, often by printing the
 * result with show. Two comparisons are in use: == tells a rebuilt term from its source, while
 * selftwin accepts separate terms of equal structure and text. The rewriting test uses both, to
 * prove that a result is new yet equal. The last test sends very deep terms through the walks.
 */
#include "term/build.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "term/annotate.h"
#include "term/tables.h"

namespace {

using fixture::lam;
using fixture::mk;
using fixture::show;

class Build : public fixture::Prelude {};

TEST_F(Build, BuildersNestToTheLeft) {
    Term a("a"), b("b"), c("c"), d("d"), e("e");
    EXPECT_EQ(show(selfctwo(a, b)), "(a b)");
    EXPECT_EQ(show(selfcthr(a, b, c)), "(a b c)");
    EXPECT_EQ(show(selfcfor(a, b, c, d)), "(a b c d)");
    Term five = selfcfiv(a, b, c, d, e);
    EXPECT_EQ(show(five), "(a b c d e)");
    EXPECT_EQ(five.r(), e);
    // The spine is ((((a b) c) d) e), so r gives the last argument and four steps of q reach the
    // head.
    EXPECT_EQ(five.q().q().q().q(), a);
    EXPECT_TRUE(selfsome(five));
    EXPECT_TRUE(selfnotp(a));
    EXPECT_EQ(selfgetn(a), 3u);  // a, the pair, and the argument's own handle
}

TEST_F(Build, HeadOfASpine) {
    Term t = mk("K a b");
    EXPECT_EQ(selfhead(t), t.q().q());
    Term data = mk("[a] [b]");
    EXPECT_EQ(selfhead(data), data);
    // The descent stops at the data pair, and a pair's text reads as empty.
    EXPECT_EQ(selfhead(mk("[a] [b] K")).u(), "");
}

TEST_F(Build, FormLetters) {
    // A form needs its exact number of arguments: one more makes a lambda formelse, and one fewer
    // does the same to a let. The head leaf must also be the bare sign, so a backslash joined to
    // its name in one leaf is no lambda.
    struct {
        Term t;
        char form;
    } cases[] = {
        {mk("K"), formelse},
        {mk("(\\ x)(y)"), formlamb},
        {mk("(\\ x)(y) z"), formelse},
        {mk("({ x)(y,z)"), formlets},
        {mk("({ x)(y)"), formelse},
        {selfmate(selfmate(Term("\\x"), Term("x")), Term("y")), formelse},
        {selfmate(selfmate(selfmate(Term("{{"), Term("x")), Term("y")), Term("z")), formelse},
    };
    for (auto& c : cases) EXPECT_EQ(selfform(c.t), c.form) << show(c.t);
}

TEST_F(Build, FunkFindsTheFirstBadBinder) {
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

TEST_F(Build, TwinComparesStructureAndWholeTexts) {
    EXPECT_TRUE(selftwin(Term("ab"), Term("ab")));
    EXPECT_FALSE(selftwin(mk("a b"), mk("a c")));
    EXPECT_FALSE(selftwin(Term("a"), mk("a b")));
    EXPECT_TRUE(selftwin(mk("K (a b) [c]"), mk("K (a b) [c]")));
    // The texts differ only after a NUL, so a comparison that stopped there would find them equal.
    EXPECT_FALSE(selftwin(Term(std::string("(3)a\0b", 7)), Term(std::string("(3)a\0c", 7))));
    EXPECT_FALSE(selftwin(Term(std::string("[a\0b]", 5)), Term(std::string("[a\0c]", 5))));
}

TEST_F(Build, RewritesRebuildEveryPair) {
    Term q = mk("(\\ foo)(g foo)");
    Term w = selfwrit(q, Term("a"), "foo");
    EXPECT_EQ(show(w), "(\\ a (g a))");
    // The leaf at the head is the input's own, not a copy.
    EXPECT_EQ(w.q().q(), q.q().q());
    Term kk = mk("K K");
    // Even with no x to replace, the result is a new pair.
    EXPECT_NE(selfwrit(kk, Term("a"), "x"), kk);
    Term s = semaswap(mk("I K (K (I K))"), Term("Z"), mk("I K"));
    EXPECT_EQ(show(s), "(Z (K Z))");
    Term plain = mk("K a (b c)");
    Term same = selfundo(plain);
    EXPECT_NE(same, plain);
    EXPECT_TRUE(selftwin(same, plain));
}

TEST_F(Build, UndoCarriesOutBetaAndLets) {
    EXPECT_EQ(show(selfundo(mk("(\\ a)(a a) K"))), "(K K)");
    EXPECT_EQ(show(selfundo(mk("({ a)(K,I a)"))), "(I K)");
    // The redex inside the lambda's body is carried out too; the outer lambda has no argument and
    // stays.
    EXPECT_EQ(show(selfundo(mk("(\\ a)((\\ b)(b) a)"))), "(\\ a a)");
    // A redex that a substitution makes stays.
    EXPECT_EQ(show(selfundo(mk("(\\ a)(a K) ((\\ b)(b))"))), "(\\ b b K)");
    EXPECT_EQ(show(selfundo(mk("K ((\\ a)(a) I)"))), "(K I)");
}

TEST_F(Build, DebugText) {
    EXPECT_EQ(selfbyte(Term(std::string(1, '\n'))), "0A");
    EXPECT_EQ(selfbyte(Term("")), "()");
    EXPECT_EQ(selfbyte(selfmate(Term(""), Term("x"))), "(() 78)");
    // Parentheses that only nest to the left are dropped; those of a pair in argument place are
    // kept.
    EXPECT_EQ(selfbyte(mk("a b c")), "(61 62 63)");
    EXPECT_EQ(selfbyte(mk("a (b c)")), "(61 (62 63))");
    EXPECT_EQ(selfbyte(Term(std::string("[\0]", 3))), "5B005D");
}

// Every walk keeps its own stack: a term a million nodes deep along either
// side goes through each of them.
TEST_F(Build, MillionDeepTermsNeedNoNativeStack) {
    constexpr int depth = 1000000;
    Term right("a"), left("a"), rightk("K");
    for (int i = 0; i < depth; ++i) {
        right = selfmate(Term("a"), right);
        rightk = selfmate(Term("K"), rightk);
        left = selfmate(left, Term("a"));
    }
    Term copy = right;
    for (int i = 0; i < 3; ++i) copy = selfmate(Term("b"), copy);
    EXPECT_FALSE(selftwin(right, copy));
    EXPECT_TRUE(selftwin(right, copy.r().r().r()));
    EXPECT_TRUE(selftwin(selfwrit(right, Term("K"), "a"), rightk));
    EXPECT_TRUE(selftwin(semaswap(right, Term("K"), Term("a")), rightk));
    EXPECT_TRUE(selffunk(lam('a', right)).o());
    EXPECT_TRUE(selftwin(selfundo(right), right));
    EXPECT_TRUE(selftwin(ternnode(right), right));
    // Each of the depth + 1 leaves takes two digits, with depth spaces between them and two
    // parentheses around the whole: 2(depth + 1) + depth + 2. For depth 2 that is (61 61 61), ten
    // characters.
    EXPECT_EQ(selfbyte(left).size(), size_t(depth) * 3 + 4);
}

}  // namespace

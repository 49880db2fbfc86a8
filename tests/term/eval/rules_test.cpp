#include "term/eval/rules.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/numbertext.h"
#include "numbers/reals.h"
#include "term/eval/state.h"
#include "term/graph/tables.h"
#include "tests/term/evalfix.h"
#include "text/values/data.h"
#include "text/values/posts.h"
#include "text/values/wordtrees.h"

namespace {

using fixture::mk;
using fixture::show;

class Rules : public evalfix::Eval {
protected:
    // One rule step on (I e): the next expression; the continuation must
    // come back empty.
    std::string fire(Term e) {
        Term next = evalfire(statinit(e));
        EXPECT_EQ(next.q().t(), 'I');
        return show(next.r());
    }
};

TEST_F(Rules, BuiltinsGetTheWholeApplication) {
    EXPECT_EQ(fire(Term("tick")), "1");
    EXPECT_EQ(evalfix::calls().back(), "tick");
    EXPECT_EQ(fire(mk("both [x] [y]")), "[y]");
    EXPECT_EQ(evalfix::calls().back(), "both [x] [y]");
    // The application, the evaluator's list and the builtin's own handle.
    ASSERT_EQ(evalfix::counts().size(), 2u);
    EXPECT_EQ(evalfix::counts()[0], 3u);
    EXPECT_EQ(evalfix::counts()[1], 3u);
}

TEST_F(Rules, BuiltinNameShadowsEveryOtherRule) {
    evalfix::builtin("K", 2, evalfix::both);
    EXPECT_EQ(fire(mk("K [a] [b]")), "[b]");
    regstabl().erase("K");
}

TEST_F(Rules, LetBetaAndDefinedNames) {
    fixture::define("a_name_longer_than_any_short_string", "ab", "b a");
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"({ a)(K,a a)", "(K K)"},
        {"(\\ a)(a a) K", "(K K)"},
        // A binder of the body is left alone.
        {"(\\ a)((\\ b)(a b)) K", "(\\ b (K b))"},
        {"K H Z", "H"},
        {"S K H Z", "(K Z (H Z))"},
        {"B K H Z", "(K (H Z))"},
        {"T K H", "(H K)"},
        {"V K H Z", "(Z K H)"},
        {"J K H Z", "(V K H)"},
        {"Z K H", "(Z K)"},
        {"X K H Z I", "(V H (K I Z))"},
        {"Y K H", "(K (Y K) H)"},
        {"a_name_longer_than_any_short_string K H", "(H K)"},
    };
    for (auto& c : cases) EXPECT_EQ(fire(mk(c.in)), c.out) << c.in;
}

TEST_F(Rules, LetWithARedexEvaluatesItUnderAFunctionFrame) {
    Term next = evalfire(statinit(mk("({ a)(I K,a a)")));
    EXPECT_EQ(show(next.r()), "(I K)");
    EXPECT_TRUE(kontfram(next.q()));
    EXPECT_EQ(show(next.q().r()), "(\\ a (a a))");
    EXPECT_EQ(next.q().q().r().t(), 'I');
}

TEST_F(Rules, RepeatedParameterTakesTheLaterArgument) {
    fixture::define("f", "aa", "a");
    EXPECT_EQ(fire(mk("f K H")), "H");
}

TEST_F(Rules, ParameterlessDefinitionIsStoredOnce) {
    fixture::define("once", "", "succ 41");
    Term first = evalfire(statinit(Term("once")));
    EXPECT_EQ(show(first.r()), "(]once (succ 41))");
    EXPECT_EQ(bothbike().at("once"), 0);
    // The store marker applied to the value puts it in place.
    Term stored = evalfire(statinit(selfmate(first.r().q(), Term("42"))));
    EXPECT_EQ(show(stored.r()), "42");
    EXPECT_EQ(bothbike().at("once"), 1);
    EXPECT_EQ(show(bothoath().at("once")), "42");
    EXPECT_EQ(fire(Term("once")), "42");
}

TEST_F(Rules, StoredLambdaKeepsArityZero) {
    fixture::define("lamb", "", "I (\\ a)(a)");
    Term first = evalfire(statinit(Term("lamb")));
    Term stored = evalfire(statinit(selfmate(first.r().q(), mk("(\\ a)(a)"))));
    EXPECT_EQ(show(stored.r()), "(I (\\ a a))");
    EXPECT_EQ(show(bothoath().at("lamb")), "(I (\\ a a))");
    EXPECT_EQ(selfarit(Term("lamb")), 0);
}

TEST_F(Rules, DefinitionNeededWhileItRunsIsACycle) {
    fixture::define("loop", "", "succ loop");
    Term first = evalfire(statinit(Term("loop")));
    Term again = evalfire(selfmate(kontfunc(Term("I"), first.r().q()), Term("loop")));
    EXPECT_EQ(again.q().t(), 'I');
    EXPECT_EQ(again.q().o(), true);
    EXPECT_EQ(again.r().u(), ")loop");
}

TEST_F(Rules, EvaluatedAnewAtEveryUse) {
    fixture::define("fresh", "", "I tick");
    bothbike()["fresh"] = 1;
    EXPECT_EQ(fire(Term("fresh")), "(I tick)");
    EXPECT_EQ(bothbike().at("fresh"), 1);
}

TEST_F(Rules, NumbersUnfoldIntoTheirLowestBit) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"0 [g]", "(K [g])"},
        {"05 [g]", "(V K 5)"},
        {"5 [g]", "(V H 01)"},
        {"2 [g]", "(V H 1)"},
        {"001 [g]", "(V K 01)"},
    };
    for (auto& c : cases) EXPECT_EQ(fire(mk(c.in)), c.out) << c.in;
    // Long texts take the paths that write the shifted digits into the new
    // leaf; every unfolding shares its V and bit leaves with the others.
    Term first;
    for (const char* n : {"123456789012345678901234567890123456788", "123456789012345678901234567890123456789",
                          "1999999999999999999999999999999999999999", "0123456789012345678901234567890123456789"}) {
        Term next = evalfire(statinit(selfmate(Term(n), Term("[g]")))).r();
        EXPECT_EQ(show(next), std::string("(V ") + (n[0] == '0' ? "K " : "H ") + dgtsrght(n) + ")") << n;
        if (first.o()) first = next;
        EXPECT_EQ(next.q().q().n, first.q().q().n);
    }
    EXPECT_EQ(evalfire(statinit(mk("5 [g]"))).r().q().r().n, first.q().r().n);
}

// A data list applied to G gives its init and its last item; applied to any
// other g, g applied to (X J) and the list's cells, K for the empty list.
// (A data g would make the application itself data.)
TEST_F(Rules, DataListsUnfoldIntoTheirItems) {
    EXPECT_EQ(fire(mk("[] K")), "(K (X J) K)");
    EXPECT_EQ(fire(mk("[] G")), "(G (X J) K)");
    Term text("[ab]");
    EXPECT_EQ(fire(selfmate(text, Term("K"))), show(selfcthr(Term("K"), mk("X J"), shotjays(text))));
    // [ab]: ((J ((J K) A)) B), A and B the cells of the names of a and b.
    Term cells = evalfire(statinit(selfmate(text, Term("K")))).r().r();
    EXPECT_EQ(cells.q().q().u(), "J");
    EXPECT_EQ(show(cells.q().r()), show(shotjays(shotleft(text))));
    EXPECT_EQ(show(cells.q().r().q()), "(J K)");
    EXPECT_EQ(show(cells.r()), show(shotjays(shotrght(text))));
    fixture::define("Gx", "a", "a");
    for (const char* g : {"G", "Gx"}) {
        EXPECT_EQ(fire(selfmate(text, Term(g))), show(selfcthr(Term("V"), shotleft(text), shotrght(text)))) << g;
        EXPECT_EQ(fire(selfmate(mk("[a] [b]"), Term(g))), "(V [a] [b])") << g;
    }
    EXPECT_EQ(fire(selfmate(mk("[a] [b]"), Term("K"))), show(selfcthr(Term("K"), mk("X J"), shotjays(mk("[a] [b]")))));
}

// A byte string is taken apart without its argument: empty it is Z, one
// byte its bit tree, longer the pair of its first and its last P bytes, P
// the largest power of two below the length.
TEST_F(Rules, ByteStringsUnfoldIntoTheirHalves) {
    struct {
        std::string bytes, left, right;
    } cases[] = {
        {"ab", "a", "b"},         {"abc", "ab", "bc"},           {"abcd", "ab", "cd"},
        {"abcde", "abcd", "bcde"}, {std::string("\0x\0", 3), std::string("\0x", 2), std::string("x\0", 2)},
    };
    for (auto& c : cases) {
        Term next = evalfire(statinit(selfmate(crclinit(c.bytes), Term("[g]"))));
        EXPECT_EQ(next.q().t(), 'I');
        Term pair = next.r();
        ASSERT_TRUE(pair.p() && pair.q().p()) << c.bytes;
        EXPECT_EQ(pair.q().q().u(), "V");
        EXPECT_EQ(crclcstr(pair.q().r()), c.left) << c.bytes;
        EXPECT_EQ(crclcstr(pair.r()), c.right) << c.bytes;
    }
    EXPECT_EQ(fire(selfmate(crclinit(""), Term("[g]"))), "Z");
    EXPECT_EQ(fire(selfmate(crclinit("A"), Term("[g]"))), show(crclterm(crclinit("A"))));
    // A length field that claims more bytes than the leaf has reads as the
    // empty string.
    EXPECT_EQ(fire(selfmate(Term("(3)abc"), Term("[g]"))), "Z");
}

// A real becomes the tree of its 64 image bits, applied to the argument.
TEST_F(Rules, RealsUnfoldIntoTheirBits) {
    for (double x : {1.0, -0.0, 0.1}) {
        Term next = evalfire(statinit(selfmate(realwrap(x), Term("[g]"))));
        EXPECT_EQ(next.q().t(), 'I');
        EXPECT_EQ(show(next.r()), show(selfmate(truetree(realwrap(x)), Term("[g]")))) << x;
        EXPECT_EQ(restword(next.r().q()), realxray(x)) << x;
    }
    // A blank leaf too short for a real reads its missing bytes as zero.
    EXPECT_EQ(fire(selfmate(Term(std::string(" \x01", 2)), Term("[g]"))),
              show(selfmate(truetree(truemake(1)), Term("[g]"))));
}

// Leaves a program can build but no rule takes apart are atoms: applied to
// a value they give the failure Z, never a stop.
TEST_F(Rules, AtomsAppliedGiveZ) {
    const std::string heads[] = {"5x", std::string("5\0", 2), ")x", "]x", "]once", "", "Kx", "~~"};
    fixture::define("once", "", "succ 1");
    for (const std::string& h : heads) {
        EXPECT_EQ(fire(selfmate(Term(h), Term("K"))), "Z") << h;
    }
}

using RulesDeath = Rules;

TEST_F(RulesDeath, PreconditionsStop) {
    EXPECT_DEATH(evalfire(statinit(mk("K a b"))), "shutsane\\(p\\)");
    EXPECT_DEATH(evalfire(statinit(mk("K K"))), "selfarit\\(head\\)==0");
}

}  // namespace

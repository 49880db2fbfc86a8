/*
 * Fires evaluator rules one step at a time and compares the state that comes back, a continuation
 * paired with the next expression. Most cases go through the fixture's fire, which starts from an
 * empty continuation; those that need a frame or several steps call evalfire themselves.
 * Definitions and builtins are registered first, and the store tests then read the shared tables
 * bothoath and bothbike to see what a step left behind.
 */
#include "term/rules.h"

#include <gtest/gtest.h>

#include <string>

#include "evalfix.h"
#include "term/state.h"
#include "term/tables.h"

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
    // The plain rule for K would give [a], so the answer [b] shows that the builtin was chosen.
    EXPECT_EQ(fire(mk("K [a] [b]")), "[b]");
    // While the table holds this entry, K keeps answering as the builtin, so it is taken out
    // again.
    regstabl().erase("K");
}

TEST_F(Rules, LetBetaAndDefinedNames) {
    // The parameters a and b take K and H in turn, so the body b a becomes (H K) in the last case.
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
    // One step rearranges and stops: S K H Z gives (K Z (H Z)), which is left as it is although
    // the rule for K could fire on it.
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
    // Both parameters are the letter a: K is bound first, then H, and the body gives H.
    EXPECT_EQ(fire(mk("f K H")), "H");
}

TEST_F(Rules, ParameterlessDefinitionIsStoredOnce) {
    fixture::define("once", "", "succ 41");
    // The first step doesn't store anything yet. It puts the marker ]once in front of the body,
    // and the mark in bothbike reads 0 while the value is being worked out.
    Term first = evalfire(statinit(Term("once")));
    EXPECT_EQ(show(first.r()), "(]once (succ 41))");
    EXPECT_EQ(bothbike().at("once"), 0);
    // The store marker applied to the value puts it in place.
    Term stored = evalfire(statinit(selfmate(first.r().q(), Term("42"))));
    EXPECT_EQ(show(stored.r()), "42");
    EXPECT_EQ(bothbike().at("once"), 1);
    EXPECT_EQ(show(bothoath().at("once")), "42");
    // The body is now 42 itself, so a later use gets the value with no marker and without running
    // succ again.
    EXPECT_EQ(fire(Term("once")), "42");
}

TEST_F(Rules, StoredLambdaKeepsArityZero) {
    fixture::define("lamb", "", "I (\\ a)(a)");
    Term first = evalfire(statinit(Term("lamb")));
    Term stored = evalfire(statinit(selfmate(first.r().q(), mk("(\\ a)(a)"))));
    // The lambda is stored behind an I, both in the result and in the table, and the name still
    // counts as taking no arguments.
    EXPECT_EQ(show(stored.r()), "(I (\\ a a))");
    EXPECT_EQ(show(bothoath().at("lamb")), "(I (\\ a a))");
    EXPECT_EQ(selfarit(Term("lamb")), 0);
}

TEST_F(Rules, DefinitionNeededWhileItRunsIsACycle) {
    fixture::define("loop", "", "succ loop");
    Term first = evalfire(statinit(Term("loop")));
    // The store marker waiting in the continuation stands for a loop whose value is still being
    // computed. Meeting loop again under it gives the atom )loop and drops the waiting frame,
    // instead of unfolding the body without end.
    Term again = evalfire(selfmate(kontfunc(Term("I"), first.r().q()), Term("loop")));
    EXPECT_EQ(again.q().t(), 'I');
    EXPECT_EQ(again.q().o(), true);
    EXPECT_EQ(again.r().u(), ")loop");
}

TEST_F(Rules, EvaluatedAnewAtEveryUse) {
    fixture::define("fresh", "", "I tick");
    // With the mark already at 1 and the body left unreduced, firing hands out the body itself,
    // without a store marker, and the mark stays 1.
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
    // A leading 0 comes off as K and leaves the other digits: 05 gives K and 5, 001 gives K and
    // 01. These forms drop the argument [g], while a bare 0 turns into K and keeps it.
    for (auto& c : cases) EXPECT_EQ(fire(mk(c.in)), c.out) << c.in;
}

// Leaves a program can build but no rule takes apart are atoms: applied to
// a value they give the failure Z, never a stop.
TEST_F(Rules, AtomsAppliedGiveZ) {
    const std::string heads[] = {"5x", std::string("5\0", 2), ")x", "]x", "]once", "", "Kx", "~~", "(3)abc",
                                 std::string(" \0\0\0\0\0\0\0\0", 9), "[ab]"};
    // The name is defined but hasn't been fired, and in that state its marker ]once is an atom
    // like the others.
    fixture::define("once", "", "succ 1");
    for (const std::string& h : heads) {
        EXPECT_EQ(fire(selfmate(Term(h), Term("K"))), "Z") << h;
    }
    EXPECT_EQ(fire(selfmate(mk("[a] [b]"), Term("K"))), "Z");
}

using RulesDeath = Rules;

TEST_F(RulesDeath, PreconditionsStop) {
    EXPECT_DEATH(evalfire(statinit(mk("K a b"))), "shutsane\\(p\\)");
    // K needs two arguments and has one, so there is no rule to fire; the caller must not pass
    // such a value.
    EXPECT_DEATH(evalfire(statinit(mk("K K"))), "selfarit\\(head\\)==0");
}

}  // namespace

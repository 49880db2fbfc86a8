/*
 * Tests a reducer that fires a rule on terms whose arguments are already values. Single terms are
 * told from applications first, then values are shown to pass through unchanged, and last come the
 * results of firing. Where an argument would need a step of its own, the reducer stops with a
 * fixed message, which the macro below looks for.
 */
#include "term/unlinked/oldreducer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "term/eval/values.h"
#include "tests/term/evalfix.h"

namespace {

using fixture::mk;
using fixture::show;

class OldReducer : public evalfix::Eval {};

// Death tests match what the child process writes to stderr. Pointing stdout at stderr first lets
// the message be found whichever of the two it is printed to.
#define EXPECT_STEPFAIL(statement) \
    EXPECT_DEATH(                  \
        {                          \
            dup2(2, 1);            \
            statement;             \
        },                         \
        "KOLMFAIL: Fix the arit, goes from -52 to 11 now\\.")

TEST_F(OldReducer, AtomsAndPairs) {
    struct Case {
        const char* term;
        bool mono;
    } cases[] = {
        {"K", true}, {"[ab]", true}, {"(\\ a)(a)", true}, {"({ a)(K,a)", true}, {"K K", false}, {"S K K", false},
    };
    // Lambdas and lets are built from applications, yet they count as single terms here, and so
    // does the data pair below.
    for (const Case& c : cases) {
        EXPECT_EQ(shutmono(mk(c.term)), c.mono) << c.term;
        EXPECT_EQ(shutpair(mk(c.term)), !c.mono) << c.term;
    }
    EXPECT_TRUE(shutmono(selfmate(Term("[a]"), Term("[b]"))));
    EXPECT_EQ(show(shutleft(mk("S K"))), "S");
    EXPECT_EQ(show(shutrght(mk("S K"))), "K");
    EXPECT_DEATH(shutmono(mk("a K")), "shutsane\\(p\\)");
    EXPECT_DEATH(shutpair(mk("a K")), "shutsane\\(p\\)");
    EXPECT_DEATH(shutleft(mk("(\\ a)(a)")), "shutpair\\(p\\)");
}

TEST_F(OldReducer, OnlyValuesPassTheMissingStep) {
    for (const char* value : {"K", "(\\ a)(a)", "15", "K H"}) {
        Term t = mk(value);
        // Equality of terms is identity, so a value must come back as the very same node and not
        // as a rebuilt copy.
        EXPECT_EQ(shutfull(t), t) << value;
    }
    EXPECT_STEPFAIL(shutloop(Term("K")));
    EXPECT_STEPFAIL(shutfull(mk("I K")));
    // K and K are values already, so the list is returned untouched; in the last line I K would
    // need a step, and that stops.
    Term still = mk("S K K");
    EXPECT_EQ(shutlist(still), still);
    EXPECT_STEPFAIL(shutlist(mk("S (I K)")));
}

TEST_F(OldReducer, RulesOfOneStep) {
    struct Case {
        const char* term;
        const char* result;
    } cases[] = {
        {"K H Z", "H"},
        {"succ 5", "6"},
        {"(\\ a)(a K) H", "(H K)"},
        {"({ a)(K,a a)", "(K K)"},
        {"T K (S K)", "(S K K)"},
        {"0 H", "(K H)"},
    };
    fixture::define("D", "abc", "c b a");
    for (const Case& c : cases) EXPECT_EQ(show(shutfire(mk(c.term))), c.result) << c.term;
    // a, b and c take K, H and Z, so the body c b a becomes (Z H K).
    EXPECT_EQ(show(shutfire(mk("D K H Z"))), "(Z H K)");
    // Numbers and data unfold as the evaluator unfolds them.
    EXPECT_EQ(show(shutfire(mk("5 H"))), show(valufire(Term("5"), Term("H"))));
    EXPECT_EQ(show(shutfire(mk("[ab] K"))), show(valufire(Term("[ab]"), Term("K"))));
    // The last builtin to run is still the succ from the table, so unfolding 5 and [ab] called
    // none.
    EXPECT_EQ(evalfix::calls().back(), "succ 5");
    // K is one argument short here, and firing demands a head with all its arguments.
    EXPECT_DEATH(shutfire(mk("K H")), "selfarit\\(shut\\)==0");
    // Arguments are reduced first, except under the lazy heads.
    EXPECT_STEPFAIL(shutfire(mk("succ (I 5)")));
    // K leaves its arguments unreduced: I K is thrown away before anyone asks for its value, so
    // nothing stops.
    EXPECT_EQ(show(shutfire(mk("K H (I K)"))), "H");
}

}  // namespace

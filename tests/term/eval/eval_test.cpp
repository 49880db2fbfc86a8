#include "term/eval/eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clib/signals.h"
#include "term/eval/machine.h"
#include "term/eval/state.h"
#include "term/graph/tables.h"
#include "tests/term/evalfix.h"

namespace {

using evalfix::calls;
using fixture::mk;
using fixture::show;

class Eval : public evalfix::Eval {};

using Log = std::vector<std::string>;

// The Church numeral n as combinators: (S B) applied n times to (K I).
Term church(int n) {
    Term t = mk("K I");
    for (int i = 0; i < n; ++i) t = selfmate(mk("S B"), t);
    return t;
}

TEST_F(Eval, ValuesComeBackUntouched) {
    const Term values[] = {Term("5"), Term("[ab]"), mk("(\\ a)(I a)"), mk("both [x]"), mk("K (\\ a)(I a)"), mk("S K")};
    for (const Term& v : values) EXPECT_EQ(evalnode(v), v) << show(v);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Eval, CombinatorsReduceToTheirValues) {
    struct {
        Term in;
        const char* out;
    } cases[] = {
        {mk("S K K [x]"), "[x]"},
        {mk("K [a] (M M)"), "[a]"},  // K is lazy: the endless (M M) is never evaluated
        {mk("H (M M) [b]"), "[b]"},
        {mk("K (I K)"), "(K K)"},
        {mk("B w w [c]"), "[c]"},
        {mk("C K [a] [b]"), "[b]"},
        {mk("T [a] w"), "[a]"},
        {mk("V [a] [b] K"), "[a]"},
        {mk("J [a] [b] H"), "(V [a] [b])"},
        {mk("J [a] [b] H K"), "[a]"},
        {mk("X [a] [b] [c] [d] K"), "[b]"},
        {mk("Z [a] [b] [c]"), "(Z [a])"},
        {mk("({ a)(succ 1,succ a)"), "3"},
        {mk("(\\ a)(succ a) (succ 5)"), "7"},
        {selfmate(selfmate(church(3), Term("succ")), Term("0")), "3"},
        {selfmate(selfmate(mk("B").apply(church(3)).apply(church(4)), Term("succ")), Term("0")), "12"},
        {selfmate(selfmate(church(4).apply(church(2)), Term("succ")), Term("0")), "16"},
    };
    for (auto& c : cases) EXPECT_EQ(show(evalnode(c.in)), c.out) << show(c.in);
}

TEST_F(Eval, RecursionThroughY) {
    // f r n: n is zero ? [done] : r applied to n's remaining bits.
    Term f = fixture::lam('r', fixture::lam('n', mk("n [done] ((\\ t)((\\ m)(r m)))")));
    EXPECT_EQ(show(evalnode(selfmate(selfmate(Term("Y"), f), Term("12345")))), "[done]");
}

TEST_F(Eval, EvaluationOrder) {
    struct {
        Term in;
        Log log;
    } cases[] = {
        // The function part first when it holds a redex, then the arguments.
        {mk("both (logs [1]) (logs [2])"), {"logs [1]", "logs [2]", "both [1] [2]"}},
        // An argument of a lambda is evaluated before the beta rule.
        {mk("(\\ a)(both a a) (logs [z])"), {"logs [z]", "both [z] [z]"}},
        // A let's bound value before its body.
        {mk("({ a)(logs [v],both a (logs [w]))"), {"logs [v]", "logs [w]", "both [v] [w]"}},
        {mk("logs (logs [x])"), {"logs [x]", "logs [x]"}},
    };
    for (auto& c : cases) {
        calls().clear();
        evalnode(c.in);
        EXPECT_EQ(calls(), c.log) << show(c.in);
    }
}

TEST_F(Eval, StepsOfTheLoop) {
    // Over-applied: an argument frame for the last argument.
    Term over = evalstep(statinit(mk("I K [b]")));
    EXPECT_EQ(show(over), "(B I (T [b]) (I K))");
    // A redex whose function part is done: its argument under a function frame.
    Term arg = evalstep(statinit(mk("logs (logs [x])")));
    EXPECT_EQ(show(arg), "(B I logs (logs [x]))");
    // A let whose bound value is a redex.
    Term let = evalstep(statinit(mk("({ a)(logs [v],a)")));
    EXPECT_EQ(show(let), "(B I (\\ a a) (logs [v]))");
    // A value goes back to the top frame.
    Term pop = evalstep(selfmate(kontargu(Term("I"), Term("[b]")), Term("K")));
    EXPECT_EQ(show(pop), "(I (T [b] K))");
}

TEST_F(Eval, LazyHeadTakesWaitingArgumentsUnevaluated) {
    Term two = kontargu(kontargu(Term("I"), Term("[b2]")), Term("[b1]"));
    Term fired = evalstep(selfmate(two, mk("B (logs [r])")));
    EXPECT_EQ(show(fired), "(I (logs [r] ([b1] [b2])))");
    EXPECT_TRUE(calls().empty());
    // With only one frame waiting the partial application is evaluated
    // part by part, its redex included.
    Term one = kontargu(Term("I"), Term("[b1]"));
    Term part = evalstep(selfmate(one, mk("B (logs [r])")));
    EXPECT_EQ(show(part), "(B (B I (T [b1])) B (logs [r]))");
    EXPECT_EQ(show(evalloop(part)), "(B [r] [b1])");
}

TEST_F(Eval, ParameterlessDefinitionsOnceOrAnew) {
    fixture::define("once", "", "succ 41");
    EXPECT_EQ(show(evalnode(Term("once"))), "42");
    EXPECT_EQ(show(evalnode(mk("w once"))), "42");
    EXPECT_EQ(calls(), Log{"succ 41"});
    EXPECT_EQ(bothbike().at("once"), 1);

    fixture::define("fresh", "", "I tick");
    bothbike()["fresh"] = 1;
    EXPECT_EQ(show(evalnode(Term("fresh"))), "1");
    EXPECT_EQ(show(evalnode(Term("fresh"))), "2");
    EXPECT_EQ(show(bothoath().at("fresh")), "(I tick)");
}

TEST_F(Eval, CycleMarkerNamesTheDefinition) {
    fixture::define("loop", "", "succ loop");
    EXPECT_EQ(evalnode(Term("loop")).u(), ")loop");
    fixture::define("even", "", "succ odd");
    fixture::define("odd", "", "succ even");
    EXPECT_EQ(evalnode(mk("w (succ even)")).u(), ")even");
}

// A nested evaluation (a signal handler, a native callback) that needs a
// definition the outer one is computing computes it afresh: no false cycle.
TEST_F(Eval, NestedEvaluationSeesNoFalseCycle) {
    // peek, called while base is being computed, evaluates (succ base) in
    // an evaluation of its own (once: the nested call answers at once).
    evalfix::builtin("peek", 1, [](Term app) -> Term {
        static bool busy = false;
        if (!busy) {
            busy = true;
            calls().push_back("peek " + evalnode(mk("succ base")).u());
            busy = false;
        }
        return app.r();
    });
    fixture::define("base", "", "succ (peek 1)");
    EXPECT_EQ(show(evalnode(Term("base"))), "2");
    EXPECT_EQ(calls(), (Log{"succ 1", "succ 2", "peek 3", "succ 1"}));
    EXPECT_EQ(bothbike().at("base"), 1);
    regstabl().erase("peek");
}

TEST_F(Eval, NestedCycleLeavesNothingRunning) {
    fixture::define("loop", "", "succ loop");
    evalfix::builtin("peek", 1, [](Term app) -> Term {
        calls().push_back("peek " + evalnode(Term("loop")).u());
        return app.r();
    });
    EXPECT_EQ(show(evalnode(mk("peek [x]"))), "[x]");
    EXPECT_EQ(calls().back(), "peek )loop");
    EXPECT_EQ(bothbike().count("loop"), 0u);
    regstabl().erase("peek");
}

TEST_F(Eval, SignalHandlersRunBetweenSteps) {
    static Term handler;
    handler = Term("logs");
    bothsigt().slot[5] = &handler;
    bothsighook();
    bothsigh(5);
    EXPECT_EQ(show(evalnode(mk("w (w [x])"))), "[x]");
    EXPECT_EQ(calls(), Log{"logs 5"});
    EXPECT_EQ(bothsigpend, 0);
    bothsigt().slot[5] = nullptr;
}

// The continuation lives in the heap: millions of pending frames need no
// native stack, both for a deep term and for a deep computation.
TEST_F(Eval, MillionsOfFramesDeep) {
    Term deep("[x]");
    for (int i = 0; i < 2000000; ++i) deep = selfmate(Term("w"), deep);
    EXPECT_EQ(show(evalnode(deep)), "[x]");
    Term count("0");
    for (int i = 0; i < 1000000; ++i) count = selfmate(Term("succ"), count);
    EXPECT_EQ(show(evalnode(count)), "1000000");
    // (10^6 w [x]) with the numeral built from combinators: w(w(...)) is
    // made and unwound as the program runs.
    Term million = church(6).apply(church(10));
    EXPECT_EQ(show(evalnode(selfmate(selfmate(million, Term("w")), Term("[x]")))), "[x]");
}

TEST_F(Eval, CycleDropsADeepContinuation) {
    fixture::define("loop", "", "w loop");
    Term deep("loop");
    for (int i = 0; i < 1000000; ++i) deep = selfmate(Term("w"), deep);
    EXPECT_EQ(evalnode(deep).u(), ")loop");
}


// A head leaf remembers what its text names only while the text reads the
// same: rewritten in place, it is looked up again, within one run and in the
// next.
TEST_F(Eval, HeadRewrittenInPlaceIsLookedUpAgain) {
    fixture::define("aa", "a", "succ a");
    fixture::define("bb", "a", "succ (succ a)");
    Term head("aa");
    EXPECT_EQ(evalnode(selfmate(head, Term("1"))).u(), "2");
    nodetext(head.n)[0] = 'b';
    nodetext(head.n)[1] = 'b';
    EXPECT_EQ(evalnode(selfmate(head, Term("1"))).u(), "3");
}

// While a run is under way its memos point into the definitions table and
// into the bodies it holds: a definition erased then stops the process, in
// the outermost run and in one nested in it, on either kind of step; before
// and after a run the table is free.
using EvalDeath = Eval;

Term wipe(Term app) {
    bothoath().erase("w");
    return app.r();
}

Term nest(Term) { return evalnode(mk("wipe [x]")); }

TEST_F(EvalDeath, ADefinitionErasedWhileARunHoldsItStops) {
    evalfix::builtin("wipe", 1, wipe);
    evalfix::builtin("nest", 1, nest);
    for (bool fast : {true, false}) {
        fastmode = fast;
        EXPECT_DEATH(evalnode(mk("w (wipe [x])")), "!oath.held");
        EXPECT_DEATH(evalnode(mk("w (nest [x])")), "!oath.held");
    }
    fastmode = true;
    EXPECT_FALSE(bothoath().held);
    EXPECT_EQ(show(evalnode(mk("w [x]"))), "[x]");
    EXPECT_FALSE(bothoath().held);
    EXPECT_EQ(show(wipe(mk("wipe [y]"))), "[y]");
    EXPECT_EQ(bothoath().count("w"), 0u);
    regstabl().erase("wipe");
    regstabl().erase("nest");
}

}  // namespace

#include "term/eval/shortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "term/eval/eval.h"
#include "term/eval/state.h"
#include "term/graph/tables.h"
#include "tests/term/evalfix.h"
#include "tests/term/graphs.h"

namespace {

using evalfix::calls;
using fixture::mk;
using fixture::show;

class Shortcuts : public evalfix::Eval {};

// A term and its value, which stepping it one plain step at a time, the
// loop on plain steps and the loop with its shortcuts must all give, with
// the same reference counts on the value; the builtins called, in order,
// are the same too, but for the calls of the rows whose pair shortcut may
// answer instead (the test operators below).
struct Both {
    const char* text;
    const char* want;
};

struct Ran {
    std::string value;
    std::string graph;
    std::vector<std::string> calls;
};

Ran runfast(const char* text) {
    calls().clear();
    Term v = evalnode(mk(text));
    return {show(v), graphs::graphtext(v.n), calls()};
}

Ran runplain(const char* text) {
    fastmode = false;
    Ran ran = runfast(text);
    fastmode = true;
    return ran;
}

Ran runsteps(const char* text) {
    calls().clear();
    Term stepped = statinit(mk(text));
    for (int i = 0; i < 1000 && !(kontnone(statkont(stepped)) && selfdone(statexpr(stepped))); ++i)
        stepped = evalstep(stepped);
    Term v = statexpr(stepped);
    stepped = Term("I");
    return {show(v), graphs::graphtext(v.n), calls()};
}

bool paired(const std::string& call);
std::vector<std::string> effects(std::vector<std::string> log) {
    log.erase(std::remove_if(log.begin(), log.end(), paired), log.end());
    return log;
}

void runsboth(const Both& c) {
    Ran steps = runsteps(c.text), plain = runplain(c.text), fast = runfast(c.text);
    EXPECT_EQ(steps.value, c.want) << c.text;
    EXPECT_EQ(plain.value, c.want) << c.text;
    EXPECT_EQ(fast.value, c.want) << c.text;
    EXPECT_EQ(plain.graph, steps.graph) << c.text;
    EXPECT_EQ(fast.graph, plain.graph) << c.text;
    EXPECT_EQ(plain.calls, steps.calls) << c.text;
    EXPECT_EQ(effects(fast.calls), effects(plain.calls)) << c.text;
}

// A lazy head that picks one of its parameters, or answers a closed leaf,
// and is reached as a value with its arguments waiting gives what the steps
// taking them and firing it give. Each head fires once before (the first
// operand of the strict v), so that the second time it is known.
TEST_F(Shortcuts, PickingHeadsGiveWhatTheirStepsGive) {
    fixture::define("v", "ab", "b");   // strict in both operands
    fixture::define("Q", "aa", "a");   // the last parameter of a letter
    fixture::define("R", "ab", "I");   // a closed leaf
    fixture::define("L", "abc", "b");  // a lazy letter in place of the prelude's L
    const Both cases[] = {{"v ((w K) [a] [b]) ((w K) [x] [y])", "[x]"},
                 {"v ((w Q) [a] [b]) ((w Q) [x] [y])", "[y]"},
                 {"v ((w R) [a] [b]) ((w R) [x] [y])", "I"},
                 {"v ((w L) [a] [b] [c]) ((w L) [x] [y] [z])", "[y]"},
                 {"v ((w H) [a] [b]) ((w H) [x] [y])", "[y]"},
                 {"v ((w K) [a] [b]) ((w K) [x])", "(K [x])"}};
    for (const Both& c : cases) runsboth(c);
}

// A beta step whose lambda body is a lambda, with a value waiting for it,
// gives what the two beta steps give.
TEST_F(Shortcuts, TwoBetasAtOnceGiveWhatTheirStepsGive) {
    const Both cases[] = {{"(\\ a)((\\ b)(a b)) K [y]", "(K [y])"},
                 {"(\\ a)((\\ a)(a)) [x] [y]", "[y]"},
                 {"(\\ a)((\\ b)(K a b)) [x] (I [y])", "[x]"},
                 {"(\\ a)((\\ b)((\\ c)(a c b))) K [x] [y]", "[y]"},
                 {"(\\ a)((\\ b)(b a)) [x] {", "({ [x])"},
                 {"(\\ a)((\\ b)(b a)) { K", "(K {)"}};
    for (const Both& c : cases) runsboth(c);
}

// Test operators on decimal leaves, each with a shortcut that answers
// one-digit operands only: sum a b is 10 a + b (so the order of the
// operands shows), lt a b is K or H.
struct Sum {
    static constexpr const char* name = "sum";
    static std::string text(int64_t a, int64_t b) { return std::to_string(a * 10 + b); }
};
struct Lt {
    static constexpr const char* name = "lt";
    static std::string text(int64_t a, int64_t b) { return a < b ? "K" : "H"; }
};
template <class Op>
Term digitcode(Term app) {
    calls().push_back(Op::name);
    return Term(Op::text(std::stoll(app.q().r().u()), std::stoll(app.r().u())));
}
template <class Op>
Node* digitpair(Node* a, Node* b) {
    if (!nodegetu(a) || !nodegetu(b) || nodesize(a) != 1 || nodesize(b) != 1) return nullptr;
    return Term(Op::text(nodetext(a)[0] - '0', nodetext(b)[0] - '0')).give();
}

bool paired(const std::string& call) { return call == Sum::name || call == Lt::name; }

// The operators + and < as the prelude wraps its builtins, on the test
// operators, and v, strict in both operands; dropoperators takes the
// builtins out again.
void testoperators() {
    regspair(regstabl(), Sum::name, digitcode<Sum>, digitpair<Sum>);
    regspair(regstabl(), Lt::name, digitcode<Lt>, digitpair<Lt>);
    fixture::define(Sum::name, "ab", "Z");
    fixture::define(Lt::name, "ab", "Z");
    fixture::define("+", "qr", "sum q r");
    fixture::define("<", "qr", "lt q r");
    fixture::define("v", "ab", "b");
}
void dropoperators() {
    regstabl().erase(Sum::name);
    regstabl().erase(Lt::name);
}

// A value handed to a function frame, or a wrapper handed its second
// operand from an argument frame, fires as the steps popping or taking it
// and firing the application give: a definition of one parameter (known from
// its first use), a wrapper whose shortcut answers, and one whose shortcut
// declines; a value whose partial application waits for an argument still
// to be evaluated goes under a frame of its own at once, and one whose
// application waits for values in argument frames fires with them.
TEST_F(Shortcuts, CallsFromFramesGiveWhatTheirStepsGive) {
    testoperators();
    fixture::define("g", "a", "J a a");
    fixture::define("u", "ab", "J b a");
    fixture::define("trio", "abc", "J c (J b a)");
    const Both cases[] = {{"v (g (succ 1)) (g (succ 2))", "(J 3 3)"},
                          {"v (u 1 (succ 1)) (u 3 (succ 3))", "(J 4 3)"},
                          {"v (u { (succ 1)) (u { (succ 3))", "(J 4 {)"},
                          {"v (trio 1 2 (succ 2)) (trio 4 5 (succ 5))", "(J 6 (J 5 4))"},
                          {"trio (succ 1) (succ 2) (succ 3)", "(J 4 (J 3 2))"},
                          {"trio (succ 1) 5 (g (succ 3))", "(J (J 4 4) (J 5 2))"},
                          {"v (trio (succ 1) 5 6) (trio (succ 2) 7 8)", "(J 8 (J 7 3))"},
                          {"v (+ (succ 1) 2) (+ (succ 3) 5)", "45"},
                          {"v (+ (succ 1) 20) (+ (succ 3) 50)", "90"},
                          {"v (+ 1 (succ 1)) (+ 2 (succ 2))", "23"},
                          {"v (+ 1 (succ 1)) (+ 10 (succ 1))", "102"},
                          {"v ((w (+ 1)) 2) ((w (+ 5)) 6)", "56"},
                          {"v (g (+ 1 2)) (g (+ 3 4))", "(J 34 34)"},
                          {"v ((w (+ 1)) 2) ((w (+ 50)) 6)", "506"}};
    for (const Both& c : cases) {
        calls().clear();
        runsboth(c);
    }
    // The declining shortcut hands the last case to the builtin itself.
    EXPECT_EQ(calls().back(), "sum");
    dropoperators();
}

// A replayed body whose spine starts with a wrapper on values: its spine is
// taken apart and the wrapper answered at once, as the loop's steps give;
// a shortcut that declines leaves the wrapper to its builtin.
TEST_F(Shortcuts, BodiesHeadedByWrappersGiveWhatTheirStepsGive) {
    testoperators();
    fixture::define("fz", "n", "(< n 2) 1 (succ n)");
    fixture::define("fy", "n", "(+ n 1) (succ n)");
    fixture::define("fx", "n", "(< n 2) 1");  // picks from more arguments than its spine has
    // The heads are known from their first use in a run: the later calls
    // pick from the spine's parts at once.
    const Both cases[] = {{"+ (+ (fz 1) (fz 5)) (+ (fz 1) (fz 5))", "176"},
                          {"+ (+ (fz 5) (fz 1)) (+ (fz 5) (fz 1))", "671"},
                          {"v (fz 1) (fz 15)", "16"},
                          {"v (fx 1 7) (fx 5 7)", "7"},
                          {"v (fx 5 7) (fx 1 7)", "1"},
                          {"v (fy 1) (fy 2)", "(V H 05)"},
                          {"v (fy 1) (fy 12)", "(V H 030)"}};
    for (const Both& c : cases) {
        calls().clear();
        runsboth(c);
    }
    // The declining shortcut hands the last case to the builtin itself.
    EXPECT_NE(std::find(calls().begin(), calls().end(), "sum"), calls().end());
    dropoperators();
}

// A body with several parameters takes its arguments in one pass only when
// no argument is read, once in place, as part of a lambda or let form
// above it: here the second argument turns the body into a let whose
// binder is the first parameter, which the plain substitutions, the last
// parameter first, leave bound.
TEST_F(Shortcuts, ArgumentsThatMakeBindersGoInOneAtATime) {
    fixture::define("f", "ab", "b a K a");
    fixture::define("v", "ab", "b");
    const Both cases[] = {{"f [x] {", "K"}, {"v (f [x] {) (f [y] {)", "K"}, {"f [x] K", "([x] [x])"}};
    for (const Both& c : cases) runsboth(c);
}

// A value whose left edge holds a binder's letter where the pairs built
// above it look for one (a backslash one pair down, a brace up to two) is
// never put in with the headers learned for values of other shapes: a lazy
// head that puts (\ K) where the first replay had (S K) makes the lambda
// ((\ K) (succ 1)), whose body waits, as its steps make it.
TEST_F(Shortcuts, ValuesReadAsBinderFormsKeepTheirForm) {
    fixture::define("L", "ab", "a b");
    fixture::define("N", "abc", "a b c");
    fixture::define("v", "ab", "b");
    const Both cases[] = {{"v (L (S K) (succ 1)) (L (\\ K) (succ 1))", "(\\ K (succ 1))"},
                          {"v (N S K (succ 1)) (N \\ K (succ 1))", "(\\ K (succ 1))"}};
    for (const Both& c : cases) runsboth(c);
}

// One step is one plain step, whatever the loop would do next: a wrapper
// expands, and the builtin it applies fires only in a step of its own.
TEST_F(Shortcuts, ASingleStepTakesNoShortcut) {
    testoperators();
    fixture::define("duo", "ab", "both a b");
    EXPECT_EQ(show(evalstep(statinit(mk("duo [x] [y]")))), "(I (both [x] [y]))");
    EXPECT_EQ(show(evalstep(statinit(mk("+ 1 2")))), "(I (sum 1 2))");
    EXPECT_EQ(show(evalstep(statinit(mk("sum 1 2")))), "(I 12)");
    EXPECT_EQ(calls(), std::vector<std::string>{"sum"});
    // A value meets an argument frame: it goes back into the frame's T.
    EXPECT_EQ(show(evalstep(selfmate(kontargu(Term("I"), Term("2")), mk("+ 1")))), "(I (T 2 (+ 1)))");
    dropoperators();
}

// Operator-like definitions (a leaf applied to the parameters in order) and
// argument frames give what the substitutions and T's rule give, and a T
// that is not \a\b\b a is followed as it is defined.
TEST_F(Shortcuts, WrappersAndArgumentFramesFollowTheirDefinitions) {
    fixture::define("duo", "ab", "both a b");
    EXPECT_EQ(show(evalnode(mk("duo (succ 1) (succ 2)"))), "3");
    EXPECT_EQ(calls().back(), "both 2 3");
    EXPECT_EQ(show(evalnode(mk("K (succ 1) [x]"))), "2");
    // (I I) waits with its argument 5 in a frame; the frame comes back
    // through T.
    EXPECT_EQ(show(evalnode(mk("I I 5"))), "5");
    fixture::define("T", "ab", "succ a");
    EXPECT_EQ(show(evalnode(mk("I I 5"))), "6");
    fixture::define("T", "ab", "b a");
    EXPECT_EQ(show(evalnode(mk("I I 5"))), "5");
}

}  // namespace

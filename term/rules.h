// Rule application: one reduction of a saturated, closed application, by
// the first rule that matches the head of its spine: a builtin, a let, a
// beta reduction, a value applied as a function, the store of a
// parameterless definition's value, or the expansion of a defined name.
// Parameterless definitions are computed once: their state in bike goes
// from absent to 0 (running) to 1 (final), and a definition needed again
// while it runs ends the evaluation with the cycle marker ")name".
#pragma once

#include "term/state.h"
#include "term/term.h"

// The next state after (k e), e being closed and of arity 0.
Term evalfire(Term state);
// The same step on a state held as its two parts, updated in place.
void evalrule(Kont& k, Term& e);

// Forgets what head leaves were found to name: the step loop calls it when
// it starts, since the tables may have changed between two runs.
void evalmemo();
// Set by evalmemo when T is the prelude's own \a\b\b a: the step loop then
// hands a popped argument to the value at once, as T's rule would in the
// next step.
extern bool evalswap;
// With evalswap set, e a value and an argument frame on top of k: when e is
// a lazy head leaf whose definition's body is one of its parameters or a
// closed leaf, and its arguments all wait in argument frames, the value it
// fires to once they are taken, as the steps taking them and firing it would
// give; true when it did so. The applications those steps would build are
// never built.
bool evalpick(Kont& k, Term& e);
// e a value and a native function frame on top of k, in the step loop: when
// the application of the frame's term to e fires at once by a rule known
// for its head (a definition of one parameter whose body replays, or an
// operator wrapper whose shortcut answers), the value it fires to, as the
// steps popping the frame and firing it give; true when it did so.
bool evalcall(Kont& k, Term& e);
// With evalswap set, e a value and a native argument frame on top of k: when
// e is an operator wrapper waiting for its second operand, and its shortcut
// answers the argument waiting, that answer, as the steps taking the
// argument and firing the wrapper give; true when it did so.
bool evaltake(Kont& k, Term& e);
// e an operator wrapper's application ((op a) b) whose shortcut answers the
// two operands: e becomes that answer, as the rule's step would give; true
// when it did so.
bool evalwrap(Term& e);

// The depth of nested evaluations: a signal handler or a native callback
// evaluates while an outer evaluation is under way.
void evaldeep(int step);

// Leading bytes of the evaluator's own markers.
constexpr char markstore = ']';
constexpr char markcycle = ')';

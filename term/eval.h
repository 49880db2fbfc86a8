// The evaluator: graph reduction of a closed term to a value with an
// explicit continuation. The state is the pair (continuation expression)
// and the continuation a chain of frames in the heap, so a computation of
// any depth runs in constant native stack. Each step reads the annotation
// memoised in the node headers and allocates only the pairs it builds.
#pragma once

#include <csignal>

#include "term/term.h"

// The value of a closed term; no limit on steps or depth. A parameterless
// definition needed while it is being computed ends the evaluation with the
// leaf ")" followed by its name.
Term evalnode(Term e);
#ifdef ZORV_FUZZING
// The fuzzing build alone bounds evaluation: each step spends one unit of
// this fuel, and once it is spent every evaluation ends at once with the
// atom Z, so a random program that never stops still ends its run.
#include <cstdint>
extern int64_t evalfuel;
#endif
// Work for the step loop between two steps: whoever records work there (a
// signal's delivery) sets evalpend, and the loop then calls evaldrain, which
// that layer installs first (clib/signals).
extern volatile sig_atomic_t evalpend;
extern void (*evaldrain)();
// Steps the state until its continuation is empty and its expression done;
// the expression.
Term evalloop(Term state);
// One step: the next state.
Term evalstep(Term state);

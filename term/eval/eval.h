// The evaluator: graph reduction of a closed term to a value with an
// explicit continuation. The state is the pair (continuation expression)
// and the continuation a chain of frames in the heap, so a computation of
// any depth runs in constant native stack. Each step reads the annotation
// memoised in the node headers and allocates only the pairs it builds.
#pragma once

#include "term/graph/term.h"

// The value of a closed term; no limit on steps or depth. A parameterless
// definition needed while it is being computed ends the evaluation with the
// leaf ")" followed by its name.
Term evalnode(Term e);
// Steps the state until its continuation is empty and its expression done;
// the expression. It opens a run of the machine (term/eval/machine.h) for
// the time it steps, nested in the run under way if there is one.
Term evalloop(Term state);
// One step: the next state. No run is opened for it.
Term evalstep(Term state);

// Work asked of the step loop from outside, to be done between two steps:
// evalwake asks for it and may be called inside a signal handler; the loop
// then calls the drain that evalhook installed, which does the work.
void evalwake();
void evalhook(void (*drain)());

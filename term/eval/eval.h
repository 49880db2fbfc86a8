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
// the expression.
Term evalloop(Term state);
// One step: the next state.
Term evalstep(Term state);

// Rewriting terms, apart from substitution (term/eval/substitution): carrying
// out the lambdas and lets of a term (selfundo), replacing the leaves of a
// name (selfwrit) or the subterms equal to a term (semaswap), and finding
// the first binder that is no valid name (selffunk). Every walk keeps its
// own work stack, so no term is deep enough to reach the native stack.
#pragma once

#include <string>

#include "term/graph/term.h"

// The first lambda or let whose binder is no valid name, the outer before
// the inner and the function part before the argument; a new empty leaf
// when there is none.
Term selffunk(Term t);
Term selfundo(Term q);
Term selfwrit(Term q, Term r, std::string name);
Term semaswap(Term q, Term r, Term s);

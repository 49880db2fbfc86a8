// Building and rewriting terms: the left-nested application builders, shape
// queries, the binder-form letter, the binder-name check, structural
// equality, the rewrites other than substitution (term/substitution) and
// the debug text. Every walk keeps its own work stack, so no term is deep
// enough to reach the native stack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "term/annotate.h"
#include "term/term.h"

Term selfctwo(Term a, Term b);
Term selfcthr(Term a, Term b, Term c);
Term selfcfor(Term a, Term b, Term c, Term d);
Term selfcfiv(Term a, Term b, Term c, Term d, Term e);

bool selfnotp(Term t);
bool selfsome(Term t);
uint64_t selfgetn(Term t);
Term selfhead(Term t);
char selfform(Term t);

// The first lambda or let whose binder is no valid name, the outer before
// the inner and the function part before the argument; a new empty leaf
// when there is none.
Term selffunk(Term t);
bool selftwin(Term a, Term b);

Term selfundo(Term q);
Term selfwrit(Term q, Term r, std::string name);
Term semaswap(Term q, Term r, Term s);
std::string selfbyte(Term t);

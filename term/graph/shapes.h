// Building and reading terms: the left-nested application builders, shape
// queries, the binder-form letter, structural equality and the debug text.
// Every walk keeps its own work stack, so no term is deep enough to reach
// the native stack.
#pragma once

#include <cstdint>
#include <string>

#include "term/graph/annotate.h"
#include "term/graph/term.h"

Term selfctwo(Term a, Term b);
Term selfcthr(Term a, Term b, Term c);
Term selfcfor(Term a, Term b, Term c, Term d);
Term selfcfiv(Term a, Term b, Term c, Term d, Term e);

bool selfnotp(Term t);
bool selfsome(Term t);
uint64_t selfgetn(Term t);
Term selfhead(Term t);
char selfform(Term t);

bool selftwin(Term a, Term b);
// A left-nested application prints flat inside one pair of parentheses;
// every leaf is its bytes in hexadecimal.
std::string selfbyte(Term t);

// The older reducer: rule application on plain calls instead of the
// continuation machine. Its single step is not provided (it reports an
// internal failure), so shutfull and shutlist hand back terms that are values
// already and stop on any term that still needs a step. Every term is
// closed; handles are taken by value.
// Nothing in the interpreter calls this module, so zorv does not link it:
// it is built and tested in the library of such modules (CMakeLists.txt).
#pragma once

#include "term/graph/term.h"

// Atomic: a leaf, data, a lambda ((\ x) B) or a let ((({ x) Y) B).
bool shutmono(Term t);
bool shutpair(Term t);
Term shutleft(Term t);
Term shutrght(Term t);
[[noreturn]] Term shutloop(Term t);
Term shutfull(Term t);
// The argument positions along the left spine that hold a redex, reduced.
Term shutlist(Term t);
// One rule applied to a closed application of arity 0.
Term shutfire(Term t);

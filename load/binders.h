// Rewrites of the two binder forms that only the checker sees (backquotes
// and lets that take a pair apart) into core terms, and the collectors of
// names over a term. All are pure: the argument is never changed, every
// pair is rebuilt and leaves are reused. None recurses on term depth.
#pragma once

#include "term/graph/term.h"

// Every (` e) becomes ((V "[" source of e "]") e'), e' rewritten.
Term sematick(Term x);
// Every let whose binder is a pair (m n) of two names becomes three plain
// lets: n := the pair, m := (n K), n := (n H).
Term semaunzp(Term x);
// The named binders (not one letter a-z) and the letter binders of x.
Term selfnams(Term x);
Term selfones(Term x);
// The leaves of x that name definitions, each text once (its leftmost leaf).
Term selfrefs(Term x);

// The language's booleans as native code meets them: the prelude atoms K
// (true) and H (false). Only the first byte of a leaf decides, so any leaf
// beginning with K is true and any beginning with H false; a pair is neither.
#pragma once

#include <cstdint>
#include <string>

#include "term/graph/term.h"

bool coolsane(Term p);
void coolseal(Term p);
// Stops on "coolsane(p)" for a term that is no boolean: callers that accept
// other values test coolsane first.
bool coolbool(Term p);
// v when the boolean is true, else 0: one bit's weight when a byte is
// assembled from boolean leaves.
uint64_t coolcond(Term p, uint64_t v);
std::string coolstrn(unsigned char c);
// A new, unshared one-byte leaf (never an interned atom).
Term coolwrap(unsigned char c);

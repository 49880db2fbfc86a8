// Value kinds: the one-letter kind of a value, read from the first bytes of
// the leaves near the top of the term. It tells which reader may take the
// value; it never stops the process, whatever a program has built.
#pragma once

#include "term/graph/term.h"

constexpr char kindreal = 'e';  // a leaf of a blank and a double's bytes
constexpr char kindpost = 'a';  // a byte string
constexpr char kindzits = 'u';  // a bracketed text or a data pair
constexpr char kindbits = 'i';  // an integer
constexpr char kinddyad = 'o';  // a dyadic number
constexpr char kindiron = 'w';  // anything else

char sematype(Term t);

// Values applied as functions: a number, a data value, a byte string or a
// real at the head of a saturated application unfolds into prelude
// combinators that expose its structure. A leaf that only looks like such a
// value (a program-built "5x") is an atom: applied, it gives the failure Z.
#pragma once

#include "term/graph/term.h"

// The term that replaces (head g), head being a value of one of the four
// kinds; head is a leaf or a data node.
Term valufire(Term head, Term g);
// The failure value that an atom applied to an argument becomes.
Term valuatom();

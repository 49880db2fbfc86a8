// Bit lists: an integer or dyad written as a chain of cells ((J b) rest), b
// the leaf K (1) or H (0), the first cell holding data bit 0, over an end
// leaf: K (no bits) or a number text, whose data bits come above the cells'.
// The shape test reads the first cell only; a list that goes wrong further
// in reads as "" (no bit string), and nothing built on it stops.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/bitstrings.h"
#include "term/graph/term.h"

// A leaf beginning with K or a digit, or a pair whose first cell is (J K)
// or (J H) by the first bytes of its leaves.
bool ordssane(Term p);
void ordsseal(Term p);  // "ordssane(p)"
// These stop on "ordssane(p)" for a term that fails the shape test.
BitString ordsbits(Term p);
// The number text of the bits; "" when they cannot be read. A leaf's is its
// own text.
std::string ordstext(Term p);
std::string ordsdgts(Term p);
// Number leaves of a's data bits followed by b's, and of the data bits in
// reverse order; the leaf "Z" when a list cannot be read.
Term ordscats(Term a, Term b);
Term ordsflip(Term p);
// Bit o of N: a data bit below the size s, the sentinel (true) at s, false
// above and for a list that cannot be read. Stops on "o>=0".
bool ordsdigt(int64_t o, Term p);
// The data tree of N - 1 (twostree); "Z" when the list cannot be read.
Term ordsstep(Term p);

// C-string views of values: what a binding hands a C function that reads a
// NUL-terminated string. A view points into the value's own node and copies
// nothing, so it stays valid only while the caller holds a handle on the
// value; it never reaches past the leaf's final NUL.
#pragma once

#include <cstdint>

#include "term/graph/term.h"

// True for the values that have a view: an integer (read as an address), a
// bracketed text leaf, and a well-formed byte-string leaf (crclfine). A data
// pair holds child pointers, not text, and a malformed byte-string leaf has
// no bytes to show: both are refused, so the binding answers "Z"; so is a
// term that only begins like an integer (ntgrfull fails), which would read
// as the null address.
bool textsane(Term v);
// The view of a value that passes textsane; any other stops on "m=='a'".
// The integer 0 (or K) gives a null pointer, which some C functions accept.
// The handle v is released on return: the caller keeps its own.
const char* textcast(Term v);
// |x|, where the most negative value gives itself.
int64_t longabsl(int64_t x);

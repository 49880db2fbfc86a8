// The C-level text of a value: a byte string's bytes, the C string at the
// address an integer holds (none at address 0), or the body of data with
// the escapes "[p]", "[q]" and "[r]" decoded; and the test of the values
// that have one. Nothing in the interpreter calls this module, so zorv does
// not link it.
#pragma once

#include <string>

#include "term/graph/term.h"

bool strssane(Term v);
std::string strscstr(Term v);

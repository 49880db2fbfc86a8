// The native callback: how native code would call into the language, with
// an integer for an integer. Nothing in the interpreter calls it, so zorv
// does not link this module: it is built and tested in the library of such
// modules (CMakeLists.txt). It is the one place of numbers/ that runs the
// evaluator.
#pragma once

#include <cstdint>

#include "term/graph/term.h"

// The process-wide callback term through which native code calls into the
// language, the leaf "0" until something installs one.
Term& pumpatom();
// Applies the callback to the integer leaf of x, evaluates, and answers the
// value as a native integer; a value that is no integer stops on
// "ntgrsane(u)" (as the initial callback's (K x) does).
int64_t pumpcall(int64_t x);

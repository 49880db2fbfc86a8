// Calling a builtin's row with one to three arguments, as the evaluator does
// (through rowcode), and values of every kind for the tables of cases.
#pragma once

#include <string>

#include "numbers/reals.h"
#include "tests/builtins/call.h"
#include "tests/numbers/cells.h"
#include "text/values/posts.h"

// The application is held by the call alone, as the evaluator hands it over.
inline Term rowcall(const std::string& name, const Term& a) { return rowcode(name, Term(name)(a)); }
inline Term rowcall(const std::string& name, const Term& a, const Term& b) { return rowcode(name, Term(name)(a, b)); }
inline Term rowcall(const std::string& name, const Term& a, const Term& b, const Term& c) {
    return rowcode(name, Term(name)(a, b, c));
}

inline Term real(double x) { return realwrap(x); }
inline Term post(const std::string& bytes) { return crclinit(bytes); }
// A bit-list cell ((J b) rest), b the leaf K (1) or H (0).
using cells::cell;
inline Term lambda() { return Term("\\")(Term("x"), Term("x")); }

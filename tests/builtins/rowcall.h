// Calling a builtin's row as the evaluator does: the application of its name
// leaf to the arguments, handed to the row's implementation. Values of every
// kind for the tables of cases.
#pragma once

#include <string>

#include "builtins/table.h"
#include "numbers/reals.h"
#include "term/build.h"
#include "text/posts.h"

inline Term rowcall(const std::string& name, const Term& a) {
    return regstabl().at(name).code(Term(name)(a));
}

inline Term rowcall(const std::string& name, const Term& a, const Term& b) {
    return regstabl().at(name).code(Term(name)(a, b));
}

inline Term real(double x) { return realwrap(x); }
inline Term post(const std::string& bytes) { return crclinit(bytes); }
// A bit-list cell ((J b) rest), b the leaf K (1) or H (0).
inline Term cell(const char* bit, Term rest) { return selfcthr(Term("J"), Term(bit), std::move(rest)); }
inline Term lambda() { return Term("\\")(Term("x"), Term("x")); }

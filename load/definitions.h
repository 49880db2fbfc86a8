// The loading of a program's definitions on top of the prelude: one
// placeholder per builtin (nested lambdas over its arity around Z), the main
// expression under the empty name and each definition of the program text,
// stopping at its first error. Nothing is entered when the brackets or
// commas of the text are wrong.
#pragma once

#include <cstdint>
#include <string>

#include "load/report.h"
#include "term/graph/term.h"

// A parsed piece read as a definition head: the name (an operator in
// brackets), whether it was written with "()" after it, and the body.
struct Head {
    bool some;    // the piece is a definition
    bool hollow;  // written with an empty pair of parentheses after the name
    std::string name;
    Term body;
};
Head loadhead(const Term& t);

// Loads a program text on top of the prelude. Every position the record
// reports is offset by base; the type is "Empty" when all of it loaded.
Error loadtext(int64_t base, std::string text);
// True for a bare name a program may not define: the two binders, I and T,
// through which the evaluator's own frames reduce, and every builtin, whose
// row the evaluator would still call with the program's arity.
bool loadkept(const std::string& bare);

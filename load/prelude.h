// The built-in prelude and the loading of definitions into oath and bike.
// After loadinit, oath holds the prelude's 50 definitions under their bare
// names and bike is empty; loadtext then adds one placeholder per builtin
// (nested lambdas over its arity around Z), the main expression under the
// empty name and each definition of the program, stopping at its first error.
#pragma once

#include <cstdint>
#include <string>

#include "builtins/table.h"
#include "load/report.h"

// The prelude text: a comma before each of its 50 definitions.
const std::string& coretext();
// Empties oath, bike and the builtin table, refills the table and loads the
// prelude; answers the table.
BuiltinTable& loadinit();
// Loads a program text on top of the prelude. Every position the record
// reports is offset by base; the type is "Empty" when all of it loaded.
Error loadtext(int64_t base, std::string text);
// True for a bare name a program may not define: the two binders, I and T,
// through which the evaluator's own frames reduce, and every builtin, whose
// row the evaluator would still call with the program's arity.
bool loadkept(const std::string& bare);

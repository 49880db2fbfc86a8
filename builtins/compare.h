// Comparison, identity and kinds: less, gteq, same, diff order and equate
// two values (across kinds by the kind order alone, byte strings first, then
// reals, integers, dyads and data); raws tests node identity, tern interns a
// value and type names its kind. Only the four comparisons answer "Z", for an
// operand of kind other or one that cannot be read as its kind.
#pragma once

#include "builtins/table.h"

void comprows(BuiltinTable& table);

Term compless(Term app);
Term compgteq(Term app);
Term compsame(Term app);
Term compdiff(Term app);
Term compraws(Term app);
Term compterm(Term app);
Term comptype(Term app);

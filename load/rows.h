// Every group of rows of the system: the one place where the rows of the
// modules of builtins/ and clib/ join the builtin table (term/eval/rows), which
// the evaluator reads. Add a module's group here when the module lands.
#pragma once

#include "term/eval/rows.h"

void loadrows(BuiltinTable& table);
// Makes loadrows the table's filler: an empty table is filled with every
// row on its next use.
void loadhook();

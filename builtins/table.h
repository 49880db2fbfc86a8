// Entering rows into the builtin table (term/eval/rows), and reading a row's
// arguments off the application it is given.
#pragma once

#include <string>

#include "term/eval/rows.h"
#include "term/graph/term.h"

// One module's group of rows: a function that enters each of its rows with
// regsputs. Every group is listed once, in loadrows (load/rows.cpp).
using BuiltinRows = void (*)(BuiltinTable& table);

// Enters one row. A name entered twice or an arity outside 0..7 is a fault
// of the group that enters it.
void regsputs(BuiltinTable& table, std::string name, int arity, BuiltinFn code);
// Enters one row of arity 2 with its shortcut.
void regspair(BuiltinTable& table, std::string name, BuiltinFn code, BuiltinPair pair);

// Argument k (1 to n) of an application of arity n: the right child of the
// node reached by n - k left steps, so argument n is the application's own
// right child and argument 1 the innermost one.
Term regsargu(Term app, int n, int k);

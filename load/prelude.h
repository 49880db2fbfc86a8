// The built-in prelude: a fixed text of 50 definitions of the combinators
// A-Z and the operator characters. After loadinit, oath holds exactly those
// definitions under their bare names, bike is empty and the builtin table
// holds its rows; the program's definitions come on top (load/definitions.h).
#pragma once

#include <string>

#include "builtins/table.h"

// The prelude text: a comma before each of its 50 definitions.
const std::string& coretext();
// Empties oath, bike and the builtin table, refills the table and loads the
// prelude; answers the table.
BuiltinTable& loadinit();

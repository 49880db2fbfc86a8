// The descriptor-set record of the host's socket layer: the one builtin
// fd_set answers its size in bytes, so that a program can allocate a set.
// The operations on sets and select have no builtin rows.
#pragma once

#include "builtins/table.h"

void fdserows(BuiltinTable& table);

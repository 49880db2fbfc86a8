// The C library's operations on NUL-terminated strings: length, duplicate,
// error message, comparisons with and without case, searches, copying and
// appending, tokens. Each calls its C function once and answers a count, a
// comparison value or an address; strings that C hands back stay in memory
// and are read through their addresses, never turned back into values.
#pragma once

#include "builtins/table.h"

void strsrows(BuiltinTable& table);

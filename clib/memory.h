// Blocks of the C library's heap and its operations on raw bytes: malloc,
// realloc, calloc, free, bzero, memchr, memcmp, memcpy, memmove, memset.
// The builtins keep no record of blocks; whether an address lies in one the
// program owns, and a count within it, is the program's duty, as in C.
#pragma once

#include "builtins/table.h"

void heaprows(BuiltinTable& table);

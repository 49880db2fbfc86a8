// Standard I/O and files through the C library: the standard streams,
// opening, reading, writing, positioning and closing streams, temporary
// files, removing and renaming, and reading and writing descriptors. A
// stream travels as the address of the C library's FILE; every state
// (buffers, positions, indicators, errno) is the C library's own.
#pragma once

#include "builtins/table.h"

void strmrows(BuiltinTable& table);

// The position record a program lays out for fgetpos and fsetpos: eight
// bytes holding the offset from the start of the file, whatever the size
// of this host's fpos_t.
constexpr int strmposn = 8;

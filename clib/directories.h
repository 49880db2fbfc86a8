// The host's directory reading: opening a directory by the address of its
// path, reading its entries one at a time, closing it, and the sizes of the
// stream and of the entry record. Entries are this host's struct dirent as
// readdir fills it, read at the offsets the layout text publishes; the
// stream is opaque, and programs only pass its address around.
#pragma once

#include <cstdint>

#include "builtins/table.h"

// The size this implementation gives the opaque directory stream.
constexpr int64_t layodirs = 304;

void dirsrows(BuiltinTable& table);

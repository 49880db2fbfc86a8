// Raw memory words: loads and stores of 8-, 16-, 32- and 64-bit integers at
// the addresses a program gives, the bytes of a value copied to an address,
// and a node pinned for good so that its address stays valid. Memory is only
// ever reached through memcpy, so any alignment works; words are in the
// host's byte order. No address is checked: that is the program's duty.
#pragma once

#include "builtins/table.h"

// The rows gets ... getz, sett ... setx, copy and leak.
void rawmrows(BuiltinTable& table);

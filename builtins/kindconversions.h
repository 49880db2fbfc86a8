// Conversions between value kinds: `init` (a byte string), `rows` (a data
// text), `real` (a real), `rank` (a size), `lord` (a character code or the
// exact number) and `lots` (a bit list). Each decides by the kind letter of
// its one argument and answers a new Z for a value it cannot convert; none
// changes its argument, and where the argument already has the wanted kind
// the answer is that very node.
#pragma once

#include "builtins/table.h"

// The bit list of an integer or dyad: the cells of x, their head cells
// shared, over its end leaf unfolded into cells that end in K; the leaf K is
// its own bit list. Z when a cell or the end leaf cannot be read.
Term lotsbits(Term x);

// The rows init, rows, real, rank, lord and lots.
void kindrows(BuiltinTable& table);

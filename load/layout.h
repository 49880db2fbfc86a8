// The layout text stored under the name `_`: one data text giving the sizes
// of the C records and types that the bindings hand out, and the offset and
// width of each listed field, as this host's headers lay them out. Pieces of
// an entry follow each other in memory; their widths add up to the size.
#pragma once

#include <cstdint>
#include <string>

#include "clib/directories.h"


// The entry k with the field of that name, width h and offset i carved out of
// the unlabelled block that covers it.
std::string layscarv(int64_t h, int64_t i, std::string name, std::string k);

// The whole layout text.
std::string laystext();

// Stores the layout text under `_`, replacing any earlier body.
void laysmake();

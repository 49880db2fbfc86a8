/*
 * The remainder runs from 0 to 254, and adding 11 shifts it.
 */
#include "text/unlinked/randomnumbers.h"

#include <cstdlib>

int64_t grssrand() { return std::rand() % 255 + 11; }

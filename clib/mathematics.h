// The C library's mathematics: functions of one and of two reals, the three
// that take or give an integral second part (frexp, ldexp, modf), and the
// absolute values of integers. Real arguments are real leaves only (an
// integer gives "Z"), and every double the C library returns, infinities and
// NaNs included, comes back as a real leaf with the same 64 bits.
#pragma once

#include "builtins/table.h"

void mathrows(BuiltinTable& table);

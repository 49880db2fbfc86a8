// Names without their leading underscores, and names numbered as unbounded
// naturals, so that names differing only in their leading underscores get
// different numbers. Nothing in the interpreter calls this module, so zorv
// does not link it.
#pragma once

#include <string>

#include "numbers/naturals.h"

std::string cordtrim(std::string u);
// V * 2^(i+1) + 2^i - 1 for i leading underscores and the base-27 value V of
// the rest in the name collation.
BigNatural cordvalu(std::string u);

// A random number from 11 to 265, drawn from the C library's rand, so its
// sequence is the host's. Nothing in the interpreter calls this module, so
// zorv does not link it.
#pragma once

#include <cstdint>

int64_t grssrand();

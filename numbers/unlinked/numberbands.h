// A band of numbers from 1000 that wraps after 1023: the successor within
// the band, and the next number after two, which enters the band from below
// and stays in it. Nothing in the interpreter calls this module, so zorv
// does not link it.
#pragma once

#include <cstdint>

uint64_t teamwrap(uint64_t a);
uint64_t teamnext(uint64_t a, uint64_t b);

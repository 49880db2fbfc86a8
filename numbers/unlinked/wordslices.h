// Slices of machine words: the sixteen nibbles of a 64-bit word, counted
// from the top, and the four bytes of a 32-bit one, least significant first.
// Nothing in the interpreter calls this module, so zorv does not link it.
#pragma once

#include <cstdint>
#include <string>

// The 4 bits of a from bit 60 - 4i up, i from 0 (the top four) to 15; 0 for
// any other i.
uint64_t uintnibl(uint64_t a, int64_t i);
// The 4 bytes of v, least significant first.
std::string uintquad(int32_t v);

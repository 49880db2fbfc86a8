// The numbering of the integers by codes from 3 up: 2z + 3 for z >= 0 and
// 2 - 2z for z < 0, the steps to the next and the previous integer, and the
// module's test of a text (not empty, its last byte not NUL). Nothing in the
// interpreter calls this module, so zorv does not link it.
#pragma once

#include <cstdint>
#include <string>

// Codes stay below 2^63: an integer beyond +-(2^62 - 2) takes the code of
// the nearest one within.
constexpr int64_t troimost = (int64_t(1) << 62) - 2;
int64_t troiturn(int64_t z);
// The integer of a code, dividing toward zero; defined for every c.
int64_t troivalu(int64_t c);
int64_t troisucc(int64_t c);
int64_t troisubt(int64_t c);
bool troisane(std::string t);
void troiseal(std::string t);  // "troisane(t)"

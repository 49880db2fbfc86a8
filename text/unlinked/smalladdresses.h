// Small addresses, of 30 bits: the range test 0 to 2^30 - 1, its check and
// the value, which passes unchanged. Only the lens record uses them, so zorv
// does not link this module (CMakeLists.txt).
#pragma once

#include <cstdint>

bool addrsane(int32_t u);
void addrseal(int32_t u);
uint32_t addrvalu(uint32_t u);

/*
 * The test takes a signed number, so negative addresses fail instead of wrapping.
 */
#include "text/unlinked/smalladdresses.h"

#include "term/base/stops.h"

bool addrsane(int32_t u) { return u >= 0 && u <= (int32_t(1) << 30) - 1; }

void addrseal(int32_t u) { SURE(addrsane(u), "addrsane(u)"); }

uint32_t addrvalu(uint32_t u) { return u; }

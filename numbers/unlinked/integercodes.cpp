/*
 * Interleaves the integers as codes, odd for z >= 0 and even for negative ones; stepping decodes,
 * moves by one and encodes again, so the clamp in troiturn also bounds the steps.
 */
#include "numbers/unlinked/integercodes.h"

#include <utility>

#include "term/base/stops.h"

int64_t troiturn(int64_t z) {
    if (z > troimost) z = troimost;
    if (z < -troimost) z = -troimost;
    return z >= 0 ? 2 * z + 3 : 2 - 2 * z;
}

int64_t troivalu(int64_t c) {
    // The wider type keeps 2 - w from overflowing for the most negative c.
    __int128 w = c;
    return int64_t(c % 2 == 0 ? (2 - w) / 2 : (w - 2) / 2);
}

int64_t troisucc(int64_t c) { return troiturn(troivalu(c) + 1); }

int64_t troisubt(int64_t c) { return troiturn(troivalu(c) - 1); }

bool troisane(std::string t) { return !t.empty() && t.back() != 0; }

void troiseal(std::string t) { SURE(troisane(std::move(t)), "troisane(t)"); }

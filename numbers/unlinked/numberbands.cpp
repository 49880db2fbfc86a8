/*
 * Counts upward below 1000 and cyclically from 1000 to 1023: teamwrap(1023) is 24 % 24 + 1000 =
 * 1000, and teamnext(5, 999) enters the band at 1000.
 */
#include "numbers/unlinked/numberbands.h"

namespace {

constexpr uint64_t teamfrom = 1000;
constexpr uint64_t teamband = 24;

}  // namespace

uint64_t teamwrap(uint64_t a) { return (a - (teamfrom - 1)) % teamband + teamfrom; }

uint64_t teamnext(uint64_t a, uint64_t b) {
    bool ahigh = a >= teamfrom, bhigh = b >= teamfrom;
    if (!ahigh && !bhigh) return (a > b ? a : b) + 1;
    if (ahigh && bhigh) return teamwrap(b);
    return teamwrap(a > b ? a : b);
}

// Pseudo-random bits: the deck generator, whose process-wide state starts
// from the seed cell deckseed (a caller may store the calendar time there
// first), and bits drawn from the C library's rand. A buffer keeps its
// pending bits below a sentinel one, lowest bit next, so the value 1 is an
// empty buffer. Nothing in the interpreter draws these bits, so zorv does
// not link this module: it is built and tested in the library of such
// modules (CMakeLists.txt).
#pragma once

#include <cstdint>

struct DeckState {
    uint64_t first = 2, second = 2, refill = 2;
    uint8_t shortbuf = 1;
};

// The process-wide 64-bit seed cell of the generator.
int64_t* deckseed();
// The state the next deckcoin advances; the seed lives in deckseed().
DeckState& deckstate();
bool deckcoin();
// Bits 0 to 30 from 31 successive coins, the first drawn being bit 0.
uint64_t deckword();
bool randbool();
// 64 successive randbool bits, the first drawn being bit 63.
uint64_t randword();

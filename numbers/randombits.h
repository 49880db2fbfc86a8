// Pseudo-random bits: the deck generator, whose process-wide state start-up
// seeds with the calendar time through deckseed (numbers/native.h), and bits
// drawn from the C library's rand. A buffer keeps its pending bits below a
// sentinel one, lowest bit next, so the value 1 is an empty buffer.
#pragma once

#include <cstdint>

struct DeckState {
    uint64_t first = 2, second = 2, refill = 2;
    uint8_t shortbuf = 1;
};

// The state the next deckcoin advances; the seed lives in deckseed().
DeckState& deckstate();
bool deckcoin();
// Bits 0 to 30 from 31 successive coins, the first drawn being bit 0.
uint64_t deckword();
bool randbool();
// 64 successive randbool bits, the first drawn being bit 63.
uint64_t randword();

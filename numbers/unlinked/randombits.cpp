/*
 * Each deck coin is the exclusive or of three bits: two neighbours from a buffer refilled by
 * counting the seed up, and one from a second buffer with a counter of its own. All of that state
 * is shared by the whole process, so every draw affects the later ones.
 */
#include "numbers/unlinked/randombits.h"

#include <cstdlib>

#include "numbers/native.h"

namespace {

constexpr uint64_t deckempty = 1;
constexpr int deckbits = 31;
constexpr int randbits = 64;

}  // namespace

int64_t* deckseed() {
    static int64_t cell = 0;
    return &cell;
}

DeckState& deckstate() {
    static DeckState state;
    return state;
}

// Each bit drawn from the second buffer serves two successive calls through
// the short buffer.
bool deckcoin() {
    DeckState& s = deckstate();
    uint64_t& seed = *reinterpret_cast<uint64_t*>(deckseed());
    // The refill below then starts from at least 3, which has a pending bit under its sentinel.
    if (seed < 2) seed = 2;
    if (s.first == deckempty) s.first = ++seed;
    uint64_t a = s.first & 1;
    s.first >>= 1;
    // Looks at the next bit without consuming it, so it serves as a in the next call. When just
    // the sentinel is left, the parity of the seed stands in.
    uint64_t b = s.first == deckempty ? uint64_t(seed % 2 == 0) : s.first & 1;
    uint64_t c;
    if (s.shortbuf == deckempty) {
        if (s.second == deckempty) s.second = ++s.refill;
        c = s.second & 1;
        s.second >>= 1;
        // The sentinel is bit 1 and c is bit 0, so the next call takes c again and shifts the
        // buffer back to 1, empty.
        s.shortbuf = uint8_t(2 + c);
    } else {
        c = s.shortbuf & 1;
        s.shortbuf >>= 1;
    }
    return (a ^ b ^ c) != 0;
}

uint64_t deckword() {
    uint64_t w = 0;
    for (int i = 0; i < deckbits; ++i) w |= uint64_t(deckcoin()) << i;
    return w;
}

bool randbool() { return std::rand() % 2 != 0; }

uint64_t randword() {
    uint64_t w = 0;
    for (int i = 0; i < randbits; ++i) w = (w << 1) | uint64_t(randbool());
    return w;
}

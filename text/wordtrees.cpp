#include "text/wordtrees.h"

#include "numbers/bitstrings.h"
#include "term/booleans.h"
#include "text/characters.h"

namespace {

// A cell ((c a) b) with c a leaf beginning with head.
bool cellokay(const Term& x, char head) { return x.p() && x.q().p() && x.q().q().t() == head; }

}  // namespace

// Three levels of the same cell, so a fixed walk: the root, its two halves,
// then the four quarters, each quarter giving two leaves.
bool octoleaf(Term t, char head, Term (&leaves)[8]) {
    if (!cellokay(t, head)) return false;
    Term halves[2] = {t.q().r(), t.r()};
    for (int h = 0; h < 2; ++h) {
        if (!cellokay(halves[h], head)) return false;
        Term quarters[2] = {halves[h].q().r(), halves[h].r()};
        for (int k = 0; k < 2; ++k) {
            if (!cellokay(quarters[k], head)) return false;
            leaves[4 * h + 2 * k] = quarters[k].q().r();
            leaves[4 * h + 2 * k + 1] = quarters[k].r();
        }
    }
    return true;
}

bool octosane(Term t, char head, bool (*leaf)(Term)) {
    Term leaves[8];
    if (!octoleaf(std::move(t), head, leaves)) return false;
    for (Term& x : leaves)
        if (!leaf(x)) return false;
    return true;
}

// The low half weighs the first four leaves 1, 2, 4, 8, the high half the
// last four; the byte is low + 16 * high, kept to 8 bits.
unsigned char octobyte(const Term (&leaves)[8], uint64_t (*pick)(Term, uint64_t)) {
    uint64_t low = 0, high = 0;
    for (int k = 0; k < 4; ++k) {
        low += pick(leaves[k], uint64_t(1) << k);
        high += pick(leaves[k + 4], uint64_t(1) << k);
    }
    return static_cast<unsigned char>(low + 16 * high);
}

bool resssane(Term a) { return octosane(std::move(a), 'V', coolsane); }

void ressseal(Term a) { SURE(resssane(std::move(a)), "resssane(a)"); }

unsigned char ressbyte(Term a) {
    ressseal(a);
    Term bits[8];
    octoleaf(std::move(a), 'V', bits);
    return octobyte(bits, coolcond);
}

std::string resscstr(Term a) { return charcstr(ressbyte(std::move(a))); }

bool restsane(Term a) { return octosane(std::move(a), 'V', resssane); }

void restseal(Term a) { SURE(restsane(std::move(a)), "restsane(a)"); }

std::string restcstr(Term a) {
    Term bytes[8];
    SURE(octoleaf(std::move(a), 'V', bytes), "restsane(a)");
    std::string out;
    for (Term& b : bytes) out += resscstr(b);
    return out;
}

uint64_t restword(Term a) {
    std::string bytes = restcstr(std::move(a));
    uint64_t w = 0;
    for (int k = 7; k >= 0; --k) w = (w << 8) | static_cast<unsigned char>(bytes[size_t(k)]);
    return w;
}

double restreal(Term a) { return wordreal(restword(std::move(a))); }

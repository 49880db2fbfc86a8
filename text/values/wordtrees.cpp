#include "text/values/wordtrees.h"

#include "numbers/bitstrings.h"
#include "term/graph/annotate.h"
#include "term/graph/booleans.h"
#include "text/bytes/charclasses.h"

namespace {

// A cell ((c a) b) with c a leaf beginning with head.
bool cellokay(const Node* x, char head) {
    return !nodegetu(x) && !nodegetu(nodeleft(x)) && nodefirst(nodeleft(nodeleft(x))) == head;
}

}  // namespace

// Three levels of the same cell, so a fixed walk: the root, its two halves,
// then the four quarters, each quarter giving two leaves. It reads nodes
// without taking references, since it runs once per cell of a byte list.
bool octoleaf(Node* t, char head, Node* (&leaves)[8]) {
    if (!cellokay(t, head)) return false;
    Node* halves[2] = {noderght(nodeleft(t)), noderght(t)};
    for (int h = 0; h < 2; ++h) {
        if (!cellokay(halves[h], head)) return false;
        Node* quarters[2] = {noderght(nodeleft(halves[h])), noderght(halves[h])};
        for (int k = 0; k < 2; ++k) {
            if (!cellokay(quarters[k], head)) return false;
            leaves[4 * h + 2 * k] = noderght(nodeleft(quarters[k]));
            leaves[4 * h + 2 * k + 1] = noderght(quarters[k]);
        }
    }
    return true;
}

bool octosane(Term t, char head, bool (*leaf)(Term)) {
    Node* leaves[8];
    if (!octoleaf(t.n, head, leaves)) return false;
    for (Node* x : leaves)
        if (!leaf(Term(x))) return false;
    return true;
}

// The low half weighs the first four leaves 1, 2, 4, 8, the high half the
// last four; the byte is low + 16 * high, kept to 8 bits.
unsigned char octobyte(Node* const (&leaves)[8], uint64_t (*pick)(Term, uint64_t)) {
    uint64_t low = 0, high = 0;
    for (int k = 0; k < 4; ++k) {
        low += pick(Term(leaves[k]), uint64_t(1) << k);
        high += pick(Term(leaves[k + 4]), uint64_t(1) << k);
    }
    return static_cast<unsigned char>(low + 16 * high);
}

bool resssane(Term a) { return octosane(std::move(a), 'V', coolsane); }

void ressseal(Term a) { SURE(resssane(std::move(a)), "resssane(a)"); }

unsigned char ressbyte(Term a) {
    ressseal(a);
    Node* bits[8];
    octoleaf(a.n, 'V', bits);
    return octobyte(bits, coolcond);
}

std::string resscstr(Term a) { return charcstr(ressbyte(std::move(a))); }

bool restsane(Term a) { return octosane(std::move(a), 'V', resssane); }

void restseal(Term a) { SURE(restsane(std::move(a)), "restsane(a)"); }

std::string restcstr(Term a) {
    Node* bytes[8];
    SURE(octoleaf(a.n, 'V', bytes), "restsane(a)");
    std::string out;
    for (Node* b : bytes) out += resscstr(Term(b));
    return out;
}

uint64_t restword(Term a) {
    std::string bytes = restcstr(std::move(a));
    uint64_t w = 0;
    for (int k = 7; k >= 0; --k) w = (w << 8) | static_cast<unsigned char>(bytes[size_t(k)]);
    return w;
}

double restreal(Term a) { return wordreal(restword(std::move(a))); }

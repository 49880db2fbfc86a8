/*
 * Turns name bytes into their positions in the collation string and orders bytes and words by
 * those positions rather than by byte value. The word orders rest on the byte comparisons, which
 * fail on a byte outside the collation.
 */
#include "text/bytes/collation.h"

#include <cstring>

#include "term/base/stops.h"

bool alowsane(unsigned char c) { return c == '_' || (c >= 'a' && c <= 'z'); }

int64_t alowfill(unsigned char c) {
    // The position is the rank: u is 19 and s is 20, so u sorts before s.
    if (alowsane(c)) return std::strchr(alowalfa, c) - alowalfa;
    bothfail("alowfill");
}

unsigned char alowfrom(int64_t u) {
    SURE(u >= 0, "u>=0");
    SURE(u < alowsize, "u<27");
    return static_cast<unsigned char>(alowalfa[u]);
}

bool alowless(unsigned char a, unsigned char b) { return alowfill(a) < alowfill(b); }

bool alowmore(unsigned char a, unsigned char b) { return alowfill(a) > alowfill(b); }

int64_t alowvalu(unsigned char c) { return alowfill(c); }

bool alfaword(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!alowsane(c)) return false;
    return true;
}

// Both orders walk the common prefix until the first differing byte; every
// byte met on the way must be in the collation.
bool alfaless(std::string a, std::string b) {
    for (size_t k = 0;; ++k) {
        // Testing b first makes equal words not less. A longer word's tail is not examined.
        if (k == b.size()) return false;
        if (k == a.size()) return true;
        if (alowless(a[k], b[k])) return true;
        if (alowmore(a[k], b[k])) return false;
    }
}

bool alfamore(std::string a, std::string b) {
    for (size_t k = 0;; ++k) {
        // Here a is tested first, again so that equal words answer false.
        if (k == a.size()) return false;
        if (k == b.size()) return true;
        if (alowless(a[k], b[k])) return false;
        if (alowmore(a[k], b[k])) return true;
    }
}

bool blowsane(unsigned char u) { return u < alowsize; }

void blowseal(unsigned char u) { SURE(blowsane(u), "blowsane(u)"); }

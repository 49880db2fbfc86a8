/*
 * Converts digit characters to values and back, checking the range before the subtraction or the
 * table access.
 */
#include "text/bytes/digitbytes.h"

#include <cstring>

#include "term/base/stops.h"

void adgtseal(unsigned char c) { SURE(adgtsane(c), "adgtsane(u)"); }

int64_t adgtvalu(unsigned char c) {
    adgtseal(c);
    return c - '0';
}

int64_t chexbyte(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Both cases give the same value: B and b are 11.
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // A byte that is no digit goes to the failure reporter.
    bothfail("chexbyte");
}

unsigned char chexchar(int64_t u) {
    SURE(u >= 0, "u>=0");
    SURE(u < 16, "u<16");
    return static_cast<unsigned char>(chexalfa[u]);
}

bool chexsane(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

/*
 * Converts between digit values and symbols, using the alphabet string one way and a reverse table
 * the other.
 */
#include "text/bytes/digits.h"

#include "term/base/stops.h"

namespace {

struct FaceTable {
    int8_t v[256];
    FaceTable() {
        // The fill comes first, so bytes outside the alphabet keep -1.
        for (int i = 0; i < 256; ++i) v[i] = -1;
        for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(basealfa[i])] = int8_t(i);
    }
};

const FaceTable& facetable() {
    // Built on the first call, so it is ready even during static initialisation elsewhere.
    static const FaceTable table;
    return table;
}

}  // namespace

bool basesane(int64_t u) { return u >= 0 && u < 64; }

void baseseal(int64_t u) { SURE(basesane(u), "basesane(u)"); }

char basechar(int64_t u) {
    baseseal(u);
    return basealfa[u];
}

bool facesane(unsigned char c) {
    return c == ',' || (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || c == '_' || (c >= 97 && c <= 122);
}

void faceseal(unsigned char c) { SURE(facesane(c), "facesane(u)"); }

int64_t facetry(unsigned char c) { return facetable().v[c]; }

int64_t facedigt(unsigned char c) {
    faceseal(c);
    return facetry(c);
}

// 7 gives 47 and 8 gives 100; the range is not checked.
int64_t basebyte(unsigned char u) { return u < 8 ? u + 40 : u + 92; }

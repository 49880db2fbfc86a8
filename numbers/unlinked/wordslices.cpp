/*
 * Both functions shift a word and mask the result, so neither depends on the host's byte order.
 */
#include "numbers/unlinked/wordslices.h"

uint64_t uintnibl(uint64_t a, int64_t i) {
    if (i < 0 || i > 15) return 0;
    return (a >> (60 - 4 * i)) & 15;
}

std::string uintquad(int32_t v) {
    uint32_t u = uint32_t(v);
    std::string out(4, '\0');
    for (int k = 0; k < 4; ++k) out[size_t(k)] = char((u >> (8 * k)) & 0xFF);
    return out;
}

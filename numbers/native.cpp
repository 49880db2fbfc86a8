#include "numbers/native.h"

#include "term/base/stops.h"

int64_t slablogb(int64_t n) { return n <= 1 ? 0 : 63 - __builtin_clzll(uint64_t(n)); }

int64_t slabhigh(int64_t n) {
    int64_t b = slablogb(n);
    int64_t p = int64_t(1) << b;
    // An exact power is halved to stay below n: 9 gives 8, 8 gives 4, and 1 gives 0.
    return p == n ? p / 2 : p;
}

int64_t slabrest(int64_t n) { return n - slabhigh(n); }

int64_t slabtile(int64_t q, int64_t r) {
    SURE(q >= 0, "q>=0");
    SURE(r >= 0, "r>=0");
    SURE(r != 0, "r!=0");
    return q / r + (q % r != 0);
}

std::string sizetext(int64_t n) { return std::to_string(n); }

bool longgetb(int64_t i, int64_t x) { return i >= 0 && i <= 62 && ((x >> i) & 1) != 0; }

int64_t longsize(int64_t x) {
    // Negating as unsigned keeps the smallest int64_t defined; its width is 64.
    uint64_t m = x < 0 ? uint64_t(0) - uint64_t(x) : uint64_t(x);
    return m == 0 ? 0 : 64 - __builtin_clzll(m);
}

std::string longdgts(int64_t x) { return std::to_string(x); }

std::string longbyte(int64_t x) {
    std::string out(4, '\0');
    for (int k = 0; k < 4; ++k) out[size_t(k)] = char((uint64_t(x) >> (8 * k)) & 0xFF);
    return out;
}

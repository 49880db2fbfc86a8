#include "numbers/bitstrings.h"

#include <cstdio>
#include <cstring>

#include "numbers/numbertext.h"
#include "term/base/stops.h"
#include "term/graph/shapes.h"
#include "text/bytes/collation.h"

namespace {

unsigned char byteat(std::string_view u, size_t i) { return static_cast<unsigned char>(u[i]); }

bool bitat(std::string_view u, size_t i) { return (byteat(u, i / 8) >> (i % 8)) & 1; }

void setbit(BitString& u, size_t i) { u[i / 8] = char(byteat(u, i / 8) | (1u << (i % 8))); }

}  // namespace

bool bitssane(std::string_view u) { return !u.empty() && u.back() != 0; }

void bitsseal(std::string_view u) { SURE(bitssane(u), "bitssane(u)"); }

int64_t bitssize(std::string_view u) {
    bitsseal(u);
    // The sentinel's position is the size: the byte 0D gives 3, the bytes 05 01 give 8. The seal
    // also keeps zero away from __builtin_clz, whose result is undefined there.
    return int64_t(8 * (u.size() - 1)) + (31 - __builtin_clz(byteat(u, u.size() - 1)));
}

bool bitsgetb(int64_t a, std::string_view b) {
    SURE(a >= 0, "a>=0");
    SURE(a < bitssize(b), "a<bitssize(b)");
    return bitat(b, size_t(a));
}

BitString& bitspush(BitString& u, bool bit) {
    size_t s = size_t(bitssize(u));
    // With s = 7 the sentinel moves to bit 0 of a byte that does not exist yet.
    if ((s + 1) / 8 >= u.size()) u.push_back('\0');
    // The old sentinel's place becomes the new data bit, so it is cleared first; otherwise pushing
    // a 0 would store a 1.
    u[s / 8] = char(byteat(u, s / 8) & ~(1u << (s % 8)));
    if (bit) setbit(u, s);
    setbit(u, s + 1);
    return u;
}

// a's data bits, then b's with b's sentinel: a - 2^sa + b * 2^sa.
BitString bitscats(std::string_view a, std::string_view b) {
    size_t sa = size_t(bitssize(a)), sb = size_t(bitssize(b));
    BitString r((sa + sb) / 8 + 1, '\0');
    std::memcpy(r.data(), a.data(), a.size());
    // Without a's sentinel, b can be merged in by OR. For a = 0D (3 bits) and b = 06 (2 bits), 0D
    // becomes 05, b shifted by 3 is 30, and the result is 35 with its sentinel at bit 5.
    r[sa / 8] = char(byteat(r, sa / 8) & ~(1u << (sa % 8)));
    size_t whole = sa / 8;
    int bits = int(sa % 8);
    for (size_t i = 0; i < b.size(); ++i) {
        unsigned v = unsigned(byteat(b, i)) << bits;
        r[i + whole] = char(byteat(r, i + whole) | (v & 0xFF));
        // b's highest bit lands in the last byte of r, so a spill that is not zero has a byte to
        // go to; writing a zero spill could run past the end.
        if (v >> 8) r[i + whole + 1] = char(byteat(r, i + whole + 1) | (v >> 8));
    }
    return r;
}

BitString bitsrevs(std::string_view u) {
    size_t s = size_t(bitssize(u));
    BitString r(u.size(), '\0');
    for (size_t i = 0; i < s; ++i)
        if (bitat(u, s - 1 - i)) setbit(r, i);
    setbit(r, s);
    return r;
}

// Built from the top cell down, so no walk follows the list's depth; the
// three atoms are shared by every cell.
Term bitsjays(std::string_view u) {
    size_t s = size_t(bitssize(u));
    Term j("J"), k("K"), h("H");
    Term list = k;
    for (size_t i = s; i-- > 0;) list = selfcthr(j, bitat(u, i) ? k : h, std::move(list));
    return list;
}

std::string bitsshow(std::string_view u) {
    size_t s = size_t(bitssize(u));
    std::string out(s, '0');
    for (size_t i = 0; i < s; ++i)
        if (bitat(u, i)) out[i] = '1';
    return out;
}

char bitsword(unsigned char u) { return char(alowfrom(u)); }

std::string bitsnumb(std::string_view b) { return dgtsmake(b); }

std::string bitstext(std::string_view b) { return dgtsmake(b); }

std::string bitsdgts(std::string_view b) { return dgtsmake(b); }

// The range test comes first because shifting a 64-bit word by 64 or more is undefined.
bool wordgetb(int64_t i, uint64_t w) { return i >= 0 && i <= 63 && ((w >> i) & 1) != 0; }

uint64_t wordsetb(int64_t a, bool b, uint64_t x) {
    SURE(a >= 0, "a>=0");
    SURE(a < 64, "a<64");
    uint64_t bit = uint64_t(1) << a;
    return b ? x | bit : x & ~bit;
}

double wordreal(uint64_t w) {
    double d;
    std::memcpy(&d, &w, sizeof d);
    return d;
}

std::string worddgts(uint64_t w) {
    char buffer[32];
    int n = std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(w));
    return std::string(buffer, size_t(n));
}

std::string wordbits(uint64_t w) {
    std::string out(64, '0');
    for (int i = 0; i < 64; ++i)
        if ((w >> i) != 0) out[size_t(i)] = '1';
    return out;
}

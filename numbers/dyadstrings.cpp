#include "numbers/dyadstrings.h"

#include <algorithm>

#include "numbers/naturals.h"
#include "term/base/stops.h"

namespace {

// Within a byte the odd bits are the digits of 2^0 and up and the even bits
// those of 2^-1 and down; bit 0 of the first byte is the sign flag.
constexpr unsigned wholemask = 0xAA;
constexpr unsigned partmask = 0x55;
constexpr unsigned firstpartmask = 0x54;
constexpr int64_t bitsperbyte = 8;

unsigned byteat(std::string_view u, size_t i) { return i < u.size() ? static_cast<unsigned char>(u[i]) : 0u; }

unsigned partbits(size_t i) { return i == 0 ? firstpartmask : partmask; }

// The lowest exponent a string of n bytes can hold, and the highest.
int64_t lowexpo(size_t n) { return 1 - 4 * int64_t(n); }
int64_t highexpo(size_t n) { return 4 * int64_t(n) - 1; }

// -1, 0 or 1 as the magnitude of a is below, equal to or above that of b.
// Weights fall from the top odd bit down to bit 1 and then from bit 2 up
// through the even bits, so whole bytes compare at a time.
int magncomp(std::string_view a, std::string_view b) {
    size_t n = std::max(a.size(), b.size());
    for (size_t i = n; i-- > 0;) {
        unsigned x = byteat(a, i) & wholemask, y = byteat(b, i) & wholemask;
        if (x != y) return x < y ? -1 : 1;
    }
    for (size_t i = 0; i < n; ++i) {
        unsigned diff = (byteat(a, i) ^ byteat(b, i)) & partbits(i);
        if (diff != 0) {
            unsigned low = diff & (0u - diff);
            return (byteat(b, i) & low) ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace

int64_t ragecode(int64_t e) { return e >= 0 ? 2 * e + 1 : -2 * e; }

int64_t ragerank(int64_t p) {
    rageseal(p);
    return p % 2 != 0 ? (p - 1) / 2 : -(p / 2);
}

int64_t ragedown(int64_t p) {
    if (p == 1) return 2;
    return p % 2 != 0 ? p - 2 : p + 2;
}

int64_t ragemore(int64_t p) {
    if (p == 2) return 1;
    return p % 2 == 0 ? p - 2 : p + 2;
}

bool ragesane(int64_t u) { return u > 0; }

void rageseal(int64_t u) { SURE(ragesane(u), "ragesane(u)"); }

bool rakelook(int64_t e, std::string_view d) { return strnlook(ragecode(e), d); }

DyadicDigits& rakewrit(int64_t e, bool b, DyadicDigits& d) { return strnwrit(ragecode(e), b, d); }

int64_t rakesize(std::string_view d) { return bitsperbyte * int64_t(d.size()); }

bool rakesane(std::string_view d) { return (byteat(d, 0) & 1u) != 0; }

void rakeseal(std::string_view d) { SURE(rakesane(d), "rakesane(p)"); }

bool rakesome(std::string_view d) {
    rakeseal(d);
    if ((byteat(d, 0) & ~1u) != 0) return true;
    return std::any_of(d.begin() + 1, d.end(), [](char c) { return c != 0; });
}

bool rakenone(std::string_view d) { return !rakesome(d); }

// The first set digit in falling weight: the highest odd position, else the
// lowest even one.
int64_t rakerank(std::string_view d) {
    rakeseal(d);
    SURE(rakesome(d), "rakesome(u)");
    for (size_t i = d.size(); i-- > 0;) {
        unsigned x = byteat(d, i) & wholemask;
        if (x != 0) return ragerank(bitsperbyte * int64_t(i) + (31 - __builtin_clz(x)));
    }
    for (size_t i = 0; i < d.size(); ++i) {
        unsigned x = byteat(d, i) & partbits(i);
        if (x != 0) return ragerank(bitsperbyte * int64_t(i) + __builtin_ctz(x));
    }
    bothfail("rakerank");
}

bool rakeless(std::string_view a, std::string_view b) { return magncomp(a, b) < 0; }

bool rakelteq(std::string_view a, std::string_view b) { return magncomp(a, b) <= 0; }

DyadicDigits rakeplus(std::string_view a, std::string_view b) {
    rakeseal(a);
    rakeseal(b);
    if (rakenone(a)) return DyadicDigits(b);
    if (rakenone(b)) return DyadicDigits(a);
    size_t n = std::max(a.size(), b.size());
    int64_t top = std::max(rakerank(a), rakerank(b));
    DyadicDigits r;
    int carry = 0;
    for (int64_t i = lowexpo(n); i <= top; ++i) {
        int s = int(rakelook(i, a)) + int(rakelook(i, b)) + carry;
        rakewrit(i, (s & 1) != 0, r);
        carry = s >> 1;
    }
    if (carry != 0) rakewrit(top + 1, true, r);
    return r;
}

DyadicDigits rakedash(std::string_view q, std::string_view r) {
    rakeseal(q);
    rakeseal(r);
    SURE(rakelteq(r, q), "rakelteq(r,q)");
    DyadicDigits out = rakezero();
    size_t n = std::max(q.size(), r.size());
    int borrow = 0;
    for (int64_t i = lowexpo(n); i <= highexpo(n); ++i) {
        int d = int(rakelook(i, q)) - int(rakelook(i, r)) - borrow;
        rakewrit(i, (d & 1) != 0, out);
        borrow = d < 0 ? 1 : 0;
    }
    return out;
}

DyadicDigits rakezero() { return DyadicDigits("\x01", 1); }

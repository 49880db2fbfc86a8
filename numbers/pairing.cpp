#include "numbers/pairing.h"

#include <vector>

#include "numbers/naturals.h"
#include "term/check.h"

namespace {

constexpr uint64_t twinlimit = 677;

}  // namespace

uint64_t twinpair(uint64_t a, uint64_t b) { return a <= b ? b * b + 2 * a + 1 : a * a + 2 * b + 2; }

uint64_t twinroot(uint64_t x) {
    if (x == ~uint64_t(0)) x -= 1;
    uint64_t lo = 0, hi = x + 1;
    while (hi != lo + 1) {
        uint64_t mid = lo + (hi - lo) / 2;
        if (mid * mid > x) hi = mid;
        else lo = mid;
    }
    return lo;
}

namespace {

void twinsplit(uint64_t p, uint64_t& a, uint64_t& b) {
    uint64_t r = twinroot(p - 1);
    uint64_t d = p - r * r - 1;
    if (d % 2 == 0) {
        a = d / 2;
        b = r;
    } else {
        a = r;
        b = (d - 1) / 2;
    }
}

}  // namespace

uint64_t twinprim(uint64_t p) {
    uint64_t a, b;
    twinsplit(p, a, b);
    return a;
}

uint64_t twinrest(uint64_t p) {
    uint64_t a, b;
    twinsplit(p, a, b);
    return b;
}

std::string twinname(uint64_t p) {
    if (p == 0) return "[]";
    SURE(p < twinlimit, "p<677");
    uint64_t a, b;
    twinsplit(p, a, b);
    return "[" + twinname(a) + twinname(b).substr(1);
}

BigNatural twospair(BigNatural a, BigNatural b) {
    if (strnless(b, a)) return strnincr(twospair(std::move(b), std::move(a)));
    return strnplus(strnmult(b, b), strnincr(strnshft(1, a)));
}

namespace {

void twossplit(const BigNatural& p, BigNatural& a, BigNatural& b) {
    BigNatural below = strndrop(p);
    BigNatural r = strnsqrt(below);
    BigNatural d = strnsubt(below, strnmult(r, r));
    if (strneven(d)) {
        a = strnhalf(d);
        b = std::move(r);
    } else {
        a = std::move(r);
        b = strnhalf(d);
    }
}

}  // namespace

BigNatural twosprim(BigNatural p) {
    BigNatural a, b;
    twossplit(p, a, b);
    return a;
}

BigNatural twosrest(BigNatural p) {
    BigNatural a, b;
    twossplit(p, a, b);
    return b;
}

// Both members of a pair p are at most sqrt(p), so the recursion is no
// deeper than log2 of the bits of n (a few dozen levels at the most).
Term twostree(BigNatural n) {
    if (strnnone(n)) return Term("[]");
    BigNatural a, b;
    twossplit(n, a, b);
    return twostree(std::move(a))(twostree(std::move(b)));
}

bool lowrlone(std::string text) { return text.size() == 1 && text[0] >= 'a' && text[0] <= 'z'; }

/*
 * Numbers the pairs of naturals shell by shell: the pairs whose larger member is r take the values
 * r*r + 1 to (r + 1)*(r + 1). The inverse finds the shell from the square root of p - 1, and the
 * parity of what remains tells which member is the larger. Names and trees come from repeating
 * that split until zero is reached, on 64-bit words for names and on unbounded naturals for trees.
 */
#include "numbers/pairing.h"

#include <vector>

#include "term/base/stops.h"

namespace {

constexpr uint64_t twinlimit = 677;

}  // namespace

uint64_t twinpair(uint64_t a, uint64_t b) { return a <= b ? b * b + 2 * a + 1 : a * a + 2 * b + 2; }

uint64_t twinroot(uint64_t x) {
    // For the largest word x + 1 would wrap to 0 and leave the search an empty range.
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

// Needs p >= 1. For p = 7, r = 2 and d = 7 - 4 - 1 = 2 is even, giving (1, 2); for p = 6, d = 1 is
// odd, giving (2, 0).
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
    // With p at most 676, both members are at most 25, so the calls below pass this test too.
    SURE(p < twinlimit, "p<677");
    uint64_t a, b;
    twinsplit(p, a, b);
    // Without its "[" the second name continues the list that the first one starts: 2 splits into
    // (0, 1), and "[" + "[]" + "[]]" is "[[][]]".
    return "[" + twinname(a) + twinname(b).substr(1);
}

BigNatural twospair(std::string_view a, std::string_view b) {
    // After the swap the first argument is the smaller, so this recurses at most once.
    if (strnless(b, a)) return strntrim(strnincr(twospair(b, a)));
    return strntrim(strnplus(strnmult(b, b), strnincr(strnshft(1, a))));
}

namespace {

void twossplit(std::string_view p, BigNatural& a, BigNatural& b) {
    BigNatural q = strndrop(p);
    BigNatural r = strnsqrt(q);
    // d has to be computed before r is moved into a member below.
    BigNatural d = strntrim(strnsubt(q, strnmult(r, r)));
    if (strneven(d)) {
        a = strntrim(strnhalf(d));
        b = std::move(r);
    } else {
        a = std::move(r);
        b = strntrim(strnhalf(d));
    }
}

}  // namespace

BigNatural twosprim(std::string_view p) {
    BigNatural a, b;
    twossplit(p, a, b);
    return a;
}

BigNatural twosrest(std::string_view p) {
    BigNatural a, b;
    twossplit(p, a, b);
    return b;
}

// Each member has at most half the bits of n plus one, so the depth of the
// recursion is the logarithm of n's width, never the size of the tree.
Term twostree(std::string_view n) {
    if (strnnone(n)) return Term("[]");
    BigNatural a, b;
    twossplit(n, a, b);
    return selfmate(twostree(a), twostree(b));
}

bool lowrlone(std::string text) { return text.size() == 1 && text[0] >= 'a' && text[0] <= 'z'; }

/*
 * Treats a double as its 64-bit word and answers questions about it by masking and shifting.
 * Changes go the other way: a bit is set in the word, and wordreal turns the word back into a
 * double. A leaf holds the same word behind a mark byte; truemake writes it and trueword reads it
 * for the conversions to a double, a text and a tree. Both copy raw memory, so the low-byte-first
 * order is that of a little-endian machine.
 */
#include "numbers/reals.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "numbers/bitstrings.h"
#include "term/base/stops.h"
#include "term/graph/shapes.h"

namespace {

constexpr int realbits = 64;
constexpr int mantbits = 52;
constexpr int64_t expotop = 2047;
constexpr uint64_t signbit = uint64_t(1) << 63;
constexpr uint64_t mantmask = (uint64_t(1) << mantbits) - 1;
constexpr int64_t expobias = 1023;
constexpr int64_t subnbias = 1074;
constexpr size_t dispbuffer = 99;
constexpr uint64_t testimage = 0x8010040202041089ull;

}  // namespace

uint64_t realxray(double x) {
    uint64_t w;
    std::memcpy(&w, &x, sizeof w);
    return w;
}

bool realpeek(int64_t a, double x) { return wordgetb(a, realxray(x)); }

bool realmbit(int64_t q, double x) {
    SURE(q >= 0, "q>=0");
    SURE(q < mantbits, "q<52");
    return wordgetb(q, realxray(x));
}

// The shift leaves the sign as bit 11 and the mask of eleven ones removes it: 1.0 and -1.0 both
// give 1023.
int64_t realmexp(double x) { return int64_t((realxray(x) >> mantbits) & uint64_t(expotop)); }

uint64_t realmtsa(double x) { return realxray(x) & mantmask; }

bool realsign(double x) { return (realxray(x) & signbit) == 0; }

bool realless(double x) { return (realxray(x) & signbit) != 0; }

bool realrnil(double x) { return realxray(x) == 0; }

// Comparing words tells -0.0 from +0.0, which are equal as doubles. An exponent field of 2047
// covers the infinities and the NaNs of either sign.
bool realrare(double x) { return realxray(x) == signbit || realmexp(x) == expotop; }

bool realsane(double x) { return !realrare(x); }

bool realsome(double x) { return (realxray(x) & ~signbit) != 0; }

int64_t realrung(double x) {
    SURE(realsane(x), "realsane(p)");
    SURE(realsome(x), "realsome(p)");
    int64_t e = realmexp(x);
    // A normal number has an implied leading one, so the exponent field alone decides: 8.0 has the
    // field 1026 and gives 3.
    if (e != 0) return e - expobias;
    // Field 0 means a subnormal, which has no implied one. Bit b weighs 2^(b - 1074), so the scan
    // from the top stops at the highest set bit; with bit 0 alone the answer is -1074.
    for (int64_t b = mantbits - 1; b >= 0; --b)
        if (realmbit(b, x)) return b - subnbias;
    // Not reached: with exponent field 0, realsome has already ensured that a mantissa bit is set.
    bothfail("realrung: a real that is not zero has no bit set");
}

double realseti(int64_t a, bool b, double x) { return wordreal(wordsetb(a, b, realxray(x))); }

// The exponent bits are a = 0 to 10; 11 would land on the sign bit.
double realsete(int64_t a, bool b, double x) { return realseti(a + mantbits, b, x); }

double realsetx(int16_t q, double x) {
    SURE(q >= 0, "q>=0");
    SURE(q < expotop + 1, "q<2048");
    // Replaces the eleven exponent bits one by one and keeps sign and mantissa, so q = 2047 turns
    // 1.0 into infinity.
    for (int a = 0; a < 11; ++a) x = realsete(a, ((q >> a) & 1) != 0, x);
    return x;
}

double realwrit(int64_t a, bool b, double x) {
    // -1 becomes 63 and -64 becomes 0; -65 stays negative and stops on the next test.
    if (a < 0) a += realbits;
    SURE(a >= 0, "a>=0");
    SURE(a < realbits, "a<64");
    return realseti(a, b, x);
}

std::string realbyte(double x) {
    uint64_t w = realxray(x);
    std::string bytes(sizeof w, '\0');
    std::memcpy(bytes.data(), &w, sizeof w);
    return bytes;
}

Term realwrap(double x) { return truemake(realxray(x)); }

std::string realdisp(double x) {
    char buffer[dispbuffer];
    int n = std::snprintf(buffer, sizeof buffer, "%e", x);
    // snprintf returns the length the whole text needs, so this stops on a truncated text as well
    // as on an error.
    SURE(n >= 0 && size_t(n) < sizeof buffer, "realdisp");
    return std::string(buffer, size_t(n));
}

std::string realbins(double x) {
    uint64_t w = realxray(x);
    std::string out;
    out.reserve(realbits + 2);
    for (int i = 0; i < realbits; ++i) {
        if (i == mantbits || i == realbits - 1) out += ' ';
        out += wordgetb(i, w) ? '1' : '0';
    }
    return out;
}

double realtest() { return wordreal(testimage); }

void realtext() {
    double t = realtest();
    for (double x : {t, 2 * t, 3 * t}) {
        std::printf("%s\n", realbins(x).c_str());
        bothkeep();
    }
}

// Tests the mark and not the length, which is why trueword has to allow for short leaves.
bool truesane(Term t) { return t.t() == realmark; }

void trueseal(Term t) { SURE(truesane(t), "truesane(p)"); }

double truereal(Term t) { return wordreal(trueword(std::move(t))); }

// The bytes the leaf has after its blank, at most eight; a short leaf
// leaves the high bytes zero.
uint64_t trueword(Term t) {
    trueseal(t);
    size_t have = t.ulen();
    // The comparison keeps have - 1 from wrapping when the length is 0.
    size_t n = have > 1 ? have - 1 : 0;
    unsigned char bytes[sizeof(uint64_t)] = {};
    // A blank and two bytes fill bytes 0 and 1 and leave six zeros; anything after the ninth byte
    // of the leaf is ignored.
    std::memcpy(bytes, t.s() + 1, n < sizeof bytes ? n : sizeof bytes);
    uint64_t w;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

Term truepack(double x) { return realwrap(x); }

Term truemake(uint64_t w) {
    // Starts as nine marks, of which the copy overwrites the last eight.
    std::string text(realsize, realmark);
    std::memcpy(text.data() + 1, &w, sizeof w);
    return Term(std::move(text));
}

Term truezero() { return truemake(0); }

Term truenans() {
    unsigned char bytes[sizeof(uint64_t)] = {};
    bytes[6] = 0xF9;
    bytes[7] = 0x7F;
    uint64_t w;
    std::memcpy(&w, bytes, sizeof w);
    return truemake(w);
}

Term truetext(Term t) { return Term("[" + realdisp(truereal(std::move(t))) + "]"); }

// Built level by level from the 64 bit leaves up, so the tree's fixed depth
// never becomes native recursion.
Term truetree(Term t) {
    uint64_t w = trueword(std::move(t));
    Term h("H"), k("K"), v("V");
    std::vector<Term> level(realbits, h);
    for (int i = 0; i < realbits; ++i)
        if (wordgetb(i, w)) level[size_t(i)] = k;
    for (int width = realbits; width > 1; width /= 2)
        for (int i = 0; i < width / 2; ++i) level[size_t(i)] = selfcthr(v, level[size_t(2 * i)], level[size_t(2 * i + 1)]);
    return level[0];
}

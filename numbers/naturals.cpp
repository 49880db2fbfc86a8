#include "numbers/naturals.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "numbers/limbs.h"
#include "numbers/native.h"
#include "term/base/stops.h"

namespace {

using Core = WordCore;
// Limbs values are passed straight to Core and its results are taken back as Limbs, so both must
// be one type.
static_assert(std::is_same_v<Core::Vec, Limbs>);

// Decimal conversion works in chunks of one word's digits (wordtext).
// Texts longer than this many digits are read by splitting, so that reading
// costs a few multiplications instead of a quadratic Horner scheme.
constexpr size_t splitdigits = 4000;

// Plain char may be signed; without the cast, bytes from 0x80 up would compare and shift as
// negative numbers.
unsigned char byteat(std::string_view u, size_t i) { return static_cast<unsigned char>(u[i]); }

// Length of u without its zero bytes at the top.
size_t trimlen(std::string_view u) {
    size_t n = u.size();
    while (n > 0 && u[n - 1] == 0) --n;
    return n;
}

// The value of u in exactly n bytes; the value must fit.
BigNatural fitbytes(BigNatural u, size_t n) {
    // Checked before the resize, which would otherwise cut off non-zero bytes silently and change
    // the value.
    SURE(trimlen(u) <= n, "trimlen(u)<=n");
    u.resize(n, '\0');
    return u;
}

// Bit length of a, relying on a non-zero top limb: {0, 1} gives 64 + 1 = 65.
uint64_t limbrank(const Limbs& a) {
    if (a.empty()) return 0;
    return 64 * (a.size() - 1) + uint64_t(64 - std::countl_zero(a.back()));
}

// floor(sqrt(a)) by Newton's method from a start above the root: the
// iterates fall strictly until they reach the root.
Limbs limbsqrt(const Limbs& a) {
    if (a.empty()) return {};
    // With rank bits a is below 2^rank, so 2^ceil(rank / 2) lies above the root. For a = 10 the
    // rank is 4 and x starts at 4; the next iterate is (10 / 4 + 4) / 2 = 3, then (10 / 3 + 3) / 2
    // = 3 again, so 3 is returned.
    Limbs x = limbshl(Limbs{1}, (limbrank(a) + 1) / 2);
    for (;;) {
        Limbs q = Core::divide(a, x);
        Core::addto(q, x);
        Limbs y = limbshr(q, 1);
        if (Core::comp(y, x) >= 0) return x;
        x = std::move(y);
    }
}

uint64_t chunkvalue(std::string_view d) { return tensword(d.begin(), d.end()); }

// A text of decimal digits, most significant first, as a source for the
// core's radix conversion: Horner's scheme on chunks of 19 digits, split
// above splitdigits digits.
struct DecimalText {
    static constexpr size_t unit = wordtext;
    static constexpr size_t leafmax = splitdigits;
    std::string_view d;

    size_t size() const { return d.size(); }
    // head drops the last k digits and tail keeps just those, so the value equals head * 10^k +
    // tail.
    DecimalText head(size_t k) const { return {d.substr(0, d.size() - k)}; }
    DecimalText tail(size_t k) const { return {d.substr(d.size() - k)}; }
    static Limbs unitpower() { return Limbs{wordtenpower}; }
    Limbs horner() const {
        Limbs a;
        // The odd-sized chunk goes first, so that each later one has exactly 19 digits and matches
        // the multiplier 10^19. Forty digits are read as 2, 19 and 19.
        size_t first = d.size() % wordtext;
        if (first) a.push_back(chunkvalue(d.substr(0, first)));
        Core::trim(a);
        for (size_t i = first; i < d.size(); i += wordtext) Core::muladd(a, wordtenpower, chunkvalue(d.substr(i, wordtext)));
        Core::trim(a);
        return a;
    }
};

}  // namespace

Limbs limbshl(const Limbs& a, uint64_t k) {
    if (a.empty()) return {};
    size_t words = size_t(k / 64);
    int bits = int(k % 64);
    Limbs r(a.size() + words + 1, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        r[i + words] |= a[i] << bits;
        // When bits is 0 this would shift by 64, which is undefined. The extra limb allocated
        // above takes the spill of the top limb.
        if (bits) r[i + words + 1] |= a[i] >> (64 - bits);
    }
    Core::trim(r);
    return r;
}

Limbs limbshr(const Limbs& a, uint64_t k) {
    size_t words = size_t(k / 64);
    if (words >= a.size()) return {};
    int bits = int(k % 64);
    Limbs r(a.size() - words, 0);
    for (size_t i = 0; i < r.size(); ++i) {
        r[i] = a[i + words] >> bits;
        if (bits && i + words + 1 < a.size()) r[i] |= a[i + words + 1] << (64 - bits);
    }
    Core::trim(r);
    return r;
}

Limbs limbfrom(std::string_view u) {
    size_t n = trimlen(u);
    // Sizing from the trimmed length keeps the top limb non-zero, as limbrank needs: 9 significant
    // bytes give 2 limbs, and zero gives none.
    Limbs a((n + 7) / 8, 0);
    for (size_t i = 0; i < n; ++i) a[i / 8] |= uint64_t(byteat(u, i)) << (8 * (i % 8));
    return a;
}

BigNatural limbmake(const Limbs& a) {
    BigNatural u(a.size() * 8, '\0');
    for (size_t i = 0; i < u.size(); ++i) u[i] = char((a[i / 8] >> (8 * (i % 8))) & 0xFF);
    u.resize(trimlen(u));
    return u;
}

Limbs limbread(std::string_view digits) {
    size_t k = 0;
    while (k < digits.size() && digits[k] == '0') ++k;
    digits.remove_prefix(k);
    return Core::convert(DecimalText{digits});
}

bool bytegetb(int64_t i, unsigned char u) { return i >= 0 && i <= 7 && ((u >> i) & 1) != 0; }

unsigned char bytesetb(int64_t a, bool b, unsigned char u) {
    SURE(a >= 0, "a>=0");
    SURE(a <= 7, "a<=7");
    unsigned char bit = static_cast<unsigned char>(1u << a);
    return b ? static_cast<unsigned char>(u | bit) : static_cast<unsigned char>(u & ~bit);
}

BigNatural strnzero() { return BigNatural(); }

BigNatural strnzpad(int64_t n) { return BigNatural(n > 0 ? size_t((n + 7) / 8) : 0, '\0'); }

int64_t strnsize(std::string_view u) { return int64_t(u.size()) * 8; }

bool strnlook(int64_t i, std::string_view u) {
    if (i < 0 || uint64_t(i) / 8 >= u.size()) return false;
    return bytegetb(i % 8, byteat(u, size_t(i / 8)));
}

BigNatural& strnwrit(int64_t i, bool b, BigNatural& u) {
    SURE(i >= 0, "i>=0");
    // Growth happens even when b is false: writing bit 17 of a one-byte u makes it three bytes
    // long either way.
    if (uint64_t(i) / 8 >= u.size()) u.resize(size_t(i / 8) + 1, '\0');
    size_t k = size_t(i / 8);
    u[k] = char(bytesetb(i % 8, b, byteat(u, k)));
    return u;
}

bool strnsome(std::string_view u) { return trimlen(u) != 0; }

bool strnnone(std::string_view u) { return trimlen(u) == 0; }

int64_t strnrank(std::string_view u) {
    size_t n = trimlen(u);
    if (n == 0) return 0;
    return int64_t(8 * (n - 1)) + (32 - __builtin_clz(byteat(u, n - 1)));
}

int64_t strnclow(std::string_view u) {
    int64_t count = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        unsigned char c = byteat(u, i);
        // A byte other than 0xFF has a zero among its low eight bits, so the complement is
        // non-zero and the count defined. Bytes FF 17 give 8 + 3 = 11.
        if (c != 0xFF) return count + __builtin_ctz(~unsigned(c));
        count += 8;
    }
    return count;
}

bool strnaodd(std::string_view u) { return !u.empty() && (byteat(u, 0) & 1) != 0; }

bool strneven(std::string_view u) { return !strnaodd(u); }

namespace {

int strncomp(std::string_view a, std::string_view b) {
    // Comparing trimmed lengths first makes encodings that differ just in top zero bytes equal,
    // and lets the longer number win without reading further.
    size_t na = trimlen(a), nb = trimlen(b);
    if (na != nb) return na < nb ? -1 : 1;
    for (size_t i = na; i-- > 0;)
        if (a[i] != b[i]) return byteat(a, i) < byteat(b, i) ? -1 : 1;
    return 0;
}

}  // namespace

bool strnless(std::string_view a, std::string_view b) { return strncomp(a, b) < 0; }

bool strnlteq(std::string_view a, std::string_view b) { return strncomp(a, b) <= 0; }

bool strnsame(std::string_view a, std::string_view b) { return strncomp(a, b) == 0; }

BigNatural strntrim(std::string_view u) { return BigNatural(u.substr(0, trimlen(u))); }

BigNatural strnbits(std::string_view u) {
    size_t n = trimlen(u);
    if (n == 0) bothfail("strnbits");
    return BigNatural(u.substr(0, n));
}

BigNatural strnincr(std::string_view u) {
    BigNatural r(u);
    for (size_t i = 0; i < r.size(); ++i) {
        unsigned char c = byteat(r, i);
        r[i] = char(c + 1);
        // Only 0xFF wraps to 0 and passes the carry on. FF FF falls out of the loop as 00 00 and
        // gains a top 01; an empty u becomes 01.
        if (c != 0xFF) return r;
    }
    r.push_back('\x01');
    return r;
}

BigNatural strndrop(std::string_view u) {
    // A non-zero byte must exist to absorb the borrow; for zero, the loop would wrap every byte to
    // 0xFF. Bytes 00 01 become FF 00, keeping the length.
    SURE(strnsome(u), "strnsome(u)");
    BigNatural r(u);
    for (size_t i = 0; i < r.size(); ++i) {
        unsigned char c = byteat(r, i);
        r[i] = char(c - 1);
        if (c != 0) break;
    }
    return r;
}

BigNatural strnplus(std::string_view a, std::string_view b) {
    size_t n = std::max(a.size(), b.size());
    BigNatural r(n + 1, '\0');
    unsigned carry = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned s = (i < a.size() ? byteat(a, i) : 0u) + (i < b.size() ? byteat(b, i) : 0u) + carry;
        r[i] = char(s & 0xFF);
        carry = s >> 8;
    }
    r[n] = char(carry);
    return r;
}

BigNatural strnpluw(std::string_view u, int64_t m) {
    uint64_t w = uint64_t(m) & ~(uint64_t(1) << 63);
    int64_t n = std::max(strnrank(u), longsize(int64_t(w)));
    // The sum is below 2^(n + 1), so it needs at most n + 1 bits: n = 8 gives 2 bytes.
    size_t length = size_t(n / 8) + 1;
    // The spare bytes let the loop add all eight bytes of w and settle the carry even when u is
    // short; fitbytes then cuts the result to length.
    BigNatural r(std::max(length, trimlen(u)) + 9, '\0');
    std::memcpy(r.data(), u.data(), trimlen(u));
    unsigned carry = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        unsigned s = byteat(r, i) + unsigned(i < 8 ? (w >> (8 * i)) & 0xFF : 0) + carry;
        r[i] = char(s & 0xFF);
        carry = s >> 8;
    }
    return fitbytes(std::move(r), length);
}

BigNatural strnsubt(std::string_view q, std::string_view r) {
    // Guarantees that no borrow is left at the end, and that bytes of r beyond the length of q are
    // zero, so the loop may ignore them.
    SURE(strnlteq(r, q), "strnlteq(r,q)");
    BigNatural out(q);
    int borrow = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        int s = int(byteat(out, i)) - int(i < r.size() ? byteat(r, i) : 0u) - borrow;
        borrow = s < 0;
        out[i] = char(s & 0xFF);
    }
    return out;
}

BigNatural strnshft(int64_t k, std::string_view u) {
    // Returns before the length formula, where 8 * 0 - 1 would wrap for k = 0. A negative k is
    // therefore accepted with an empty u.
    if (u.empty()) return BigNatural();
    SURE(k >= 0, "k>=0");
    size_t length = size_t((uint64_t(k) + 8 * u.size() - 1) / 8) + 1;
    BigNatural r(length, '\0');
    size_t whole = size_t(k / 8);
    int bits = int(k % 8);
    for (size_t i = 0; i < u.size(); ++i) {
        unsigned v = unsigned(byteat(u, i)) << bits;
        r[i + whole] = char(byteat(r, i + whole) | (v & 0xFF));
        // Plain assignment is enough, since the byte above is still zero and the next round ORs
        // into it. A spill needs bits > 0, and the length then includes that byte: k = 3 on one
        // byte gives 2.
        if (v >> 8) r[i + whole + 1] = char(v >> 8);
    }
    return r;
}

BigNatural strnmulw(std::string_view u, int64_t m) {
    return limbmake(Core::mulw(limbfrom(u), uint64_t(m) & ~(uint64_t(1) << 63)));
}

BigNatural strnmult(std::string_view a, std::string_view b) { return limbmake(Core::mult(limbfrom(a), limbfrom(b))); }

BigNatural strnovrw(std::string_view u, int64_t d) {
    SURE(d >= 1, "d>=1");
    Limbs a = limbfrom(u);
    // divw leaves the quotient in a and returns the remainder, which strndrem uses.
    Core::divw(a, uint64_t(d));
    return fitbytes(limbmake(a), u.size());
}

BigNatural strnhalf(std::string_view u) {
    BigNatural r(u.size(), '\0');
    for (size_t i = 0; i < u.size(); ++i) {
        unsigned v = byteat(u, i) >> 1;
        // The low bit of the next byte moves into bit 7: bytes 00 01 (256) become 80 00 (128).
        if (i + 1 < u.size()) v |= unsigned(byteat(u, i + 1) & 1) << 7;
        r[i] = char(v);
    }
    return r;
}

int64_t strndrem(std::string_view u, int64_t d) {
    SURE(d >= 1, "d>=1");
    Limbs a = limbfrom(u);
    return int64_t(Core::divw(a, uint64_t(d)));
}

BigNatural strnover(std::string_view a, std::string_view b) {
    Limbs lb = limbfrom(b);
    // Handled here so that Core::divide is not reached with an empty divisor.
    if (lb.empty()) return BigNatural(a.size(), '\xFF');
    return fitbytes(limbmake(Core::divide(limbfrom(a), lb)), a.size());
}

BigNatural strnsqrt(std::string_view u) { return limbmake(limbsqrt(limbfrom(u))); }

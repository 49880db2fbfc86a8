/*
 * Short or simple operations walk the digit strings from the low end, or from the top for
 * comparing and halving. Longer products, quotients and powers go through base 10^9: dread packs
 * nine digits to a limb and trims, the core computes, and dwrite spreads the limbs over a text of
 * the length the caller asks for. Operands within wordtext digits skip the limbs and use a single
 * 64-bit word. Both routes must give the same digits and the same length, high zeros included.
 */
#include "numbers/decimal.h"

#include <algorithm>
#include <vector>

#include "numbers/limbs.h"
#include "numbers/native.h"
#include "numbers/naturals.h"
#include "term/base/stops.h"
#include "text/bytes/digitbytes.h"

namespace {

// The digit-wise operations walk the texts directly; multiplication,
// division and powers run on decimal limbs (base 10^9).
using Core = DecimalCore;
using Dlimbs = Core::Vec;
constexpr int dlimbdigits = decimallimbdigits;
// Binary naturals longer than this many 64-bit limbs are converted to
// decimal by splitting, so the cost is a few products instead of a
// quadratic Horner scheme. The splits fall at 59 * 2^j limbs, whose power
// 2^(64 * 59 * 2^j) has a little under 128 * 2^j decimal limbs: a product
// of two such fills a transform of 256 * 2^j pieces almost wholly.
constexpr size_t binsplitmin = 59;

int dval(char c) { return int(tensdigit(c)); }

// Positions past the end read as 0, so operands of unequal length need no padding.
int digitat(std::string_view d, size_t i) { return i < d.size() ? dval(d[i]) : 0; }

// Length without the high zeros.
size_t siglen(std::string_view d) {
    size_t n = d.size();
    while (n > 0 && dval(d[n - 1]) == 0) --n;
    return n;
}

// The reverse iterators hand over the highest digit first. Callers bound the significant digits by
// wordtext beforehand; high zeros add nothing to the value.
uint64_t wordof(std::string_view d) { return tensword(d.rbegin(), d.rend()); }

// Gives 0 for the value 0, so a zero product leaves the result's length to the other bound in
// dcmlmult.
size_t worddigits(uint64_t v) {
    size_t n = 0;
    for (; v != 0; v /= 10) ++n;
    return n;
}

// A value's digits, least significant first, padded with zeros to length.
DecimalDigits wordtextpad(uint64_t v, size_t length) {
    DecimalDigits out;
    while (v != 0) {
        out.push_back(char('0' + v % 10));
        v /= 10;
    }
    // Checked before the resize, which would otherwise cut high digits silently. The value 42 at
    // length 4 becomes "2400".
    SURE(out.size() <= length, "out.size()<=length");
    out.resize(length, '0');
    return out;
}

// The limb count rounds up: ten digits make two limbs, the second read from one digit. Trimming
// matters because dsig takes the last limb to be nonzero and dcmlpowa takes an empty vector to be
// zero.
Dlimbs dread(std::string_view d) {
    Dlimbs a((d.size() + dlimbdigits - 1) / dlimbdigits, 0);
    for (size_t k = 0; k < a.size(); ++k) {
        size_t lo = k * dlimbdigits, hi = std::min(d.size(), lo + dlimbdigits);
        a[k] = uint32_t(wordof(d.substr(lo, hi - lo)));
    }
    Core::trim(a);
    return a;
}

// Every limb below the top counts nine digits even if it is small: 1234567890 is the limbs
// 234567890 and 1, so 9 + 1 = 10.
size_t dsig(const Dlimbs& a) { return a.empty() ? 0 : (a.size() - 1) * dlimbdigits + worddigits(a.back()); }

DecimalDigits dwrite(const Dlimbs& a, size_t length) {
    size_t sig = dsig(a);
    SURE(sig <= length, "sig<=length");
    DecimalDigits out(length, '0');
    for (size_t k = 0; k < a.size(); ++k) {
        uint32_t v = a[k];
        // Stops once the limb is used up; the '0' fill already stands for its higher digits, so a
        // limb of 7 writes one byte.
        for (size_t i = k * dlimbdigits; v != 0 && i < length; ++i) {
            out[i] = char('0' + v % 10);
            v /= 10;
        }
    }
    return out;
}

// Binary limbs (trimmed) as a source for the core's radix conversion:
// Horner's scheme over 32-bit halves, split above binsplitmin limbs.
struct BinaryLimbs {
    static constexpr size_t unit = binsplitmin;
    static constexpr size_t leafmax = binsplitmin;
    const uint64_t* a;
    size_t n;

    BinaryLimbs(const uint64_t* limbs, size_t count) : a(limbs), n(count) {
        while (n > 0 && a[n - 1] == 0) --n;
    }
    size_t size() const { return n; }
    // The value is head(k) * 2^(64k) + tail(k). Both are views into the same limbs, which must
    // outlive them, and the constructor trims a tail whose high limbs are zero.
    BinaryLimbs head(size_t k) const { return {a + k, n - k}; }
    BinaryLimbs tail(size_t k) const { return {a, k}; }
    // 2^(64 unit) in base 10^9.
    static Dlimbs unitpower() {
        Limbs one(unit + 1, 0);
        one.back() = 1;
        return BinaryLimbs(one.data(), one.size()).horner();
    }
    // Each nine-digit limb times 2^32 plus the carry stays below 2^63.
    Dlimbs horner() const {
        Dlimbs r;
        // A nine-digit limb holds more than 29 bits, so this is enough room: 59 binary limbs
        // reserve 59 * 64 / 29 + 2 = 132.
        r.reserve(n * 64 / 29 + 2);
        for (size_t i = n; i-- > 0;)
            for (int half = 1; half >= 0; --half) Core::muladd(r, uint64_t(1) << 32, (a[i] >> (32 * half)) & 0xFFFFFFFFu);
        Core::trim(r);
        return r;
    }
};

// The nines and the dividend that digit-by-digit division by zero leaves.
DecimalDigits zeroquotient(std::string_view a) { return DecimalDigits(a.size(), '9'); }

DecimalDigits normalised(std::string_view a) {
    DecimalDigits out(a.size(), '0');
    for (size_t i = 0; i < a.size(); ++i) out[i] = char('0' + dval(a[i]));
    return out;
}

// A null quotient or rest is not wanted and not computed into text. Both results take the length
// of a, which suffices since neither exceeds the dividend.
void divide(std::string_view a, std::string_view b, DecimalDigits* quotient, DecimalDigits* rest) {
    // Tested on significant digits, so an empty divisor and "000" both count as zero. It must come
    // first: the word path below divides by y.
    if (siglen(b) == 0) {
        if (quotient) *quotient = zeroquotient(a);
        if (rest) *rest = normalised(a);
        return;
    }
    if (a.size() <= wordtext && siglen(b) <= wordtext) {
        uint64_t x = wordof(a), y = wordof(b);
        if (quotient) *quotient = wordtextpad(x / y, a.size());
        if (rest) *rest = wordtextpad(x % y, a.size());
        return;
    }
    Dlimbs r;
    Dlimbs q = Core::divide(dread(a), dread(b), rest ? &r : nullptr);
    if (quotient) *quotient = dwrite(q, a.size());
    if (rest) *rest = dwrite(r, a.size());
}

}  // namespace

// The cast turns a negative index into a huge one, so a single comparison covers both ends.
char dcmllook(int64_t i, std::string_view d) { return uint64_t(i) < d.size() ? d[size_t(i)] : '0'; }

int dcmllord(int64_t i, std::string_view d) {
    // Going through unsigned char keeps bytes from 128 up positive; 'A' gives 65 - 48 = 17.
    return uint64_t(i) < d.size() ? int(static_cast<unsigned char>(d[size_t(i)])) - '0' : 0;
}

bool dcmlnill(std::string_view d) { return siglen(d) == 0; }

bool dcmllone(std::string_view d) { return !d.empty() && dval(d[0]) == 1 && siglen(d) == 1; }

bool dcmleven(std::string_view d) { return d.empty() || dval(d[0]) % 2 == 0; }

namespace {

int digitcomp(std::string_view a, std::string_view b) {
    // Starts at the top of the longer text, where the first difference decides. The shorter one
    // reads as zeros there, so "42" and "4200" are equal.
    for (size_t i = std::max(a.size(), b.size()); i-- > 0;) {
        int x = digitat(a, i), y = digitat(b, i);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace

bool dcmlless(std::string_view a, std::string_view b) { return digitcomp(a, b) < 0; }

bool dcmllteq(std::string_view a, std::string_view b) { return digitcomp(a, b) <= 0; }

DecimalDigits dcmlplus(std::string_view a, std::string_view b) {
    size_t n = std::max(a.size(), b.size());
    DecimalDigits out;
    out.reserve(n + 1);
    int carry = 0;
    for (size_t i = 0; i < n; ++i) {
        // At most 9 + 9 + 1 = 19, so the carry is 0 or 1 and a final one is the digit '1'.
        int s = digitat(a, i) + digitat(b, i) + carry;
        carry = s >= 10;
        out.push_back(char('0' + (carry ? s - 10 : s)));
    }
    if (carry) out.push_back('1');
    return out;
}

DecimalDigits dcmldash(std::string_view q, std::string_view r) {
    // With r <= q no borrow is left at the end, and digits of r beyond q's length are zeros that
    // can go unread. 100 - 1 is "001" less "1" and gives "990", keeping q's length.
    SURE(dcmllteq(r, q), "dcmllteq(r,q)");
    DecimalDigits out(q.size(), '0');
    int borrow = 0;
    for (size_t i = 0; i < q.size(); ++i) {
        int s = dval(q[i]) - digitat(r, i) - borrow;
        borrow = s < 0;
        out[i] = char('0' + (borrow ? s + 10 : s));
    }
    return out;
}

DecimalDigits dcmlmone(int8_t q, std::string_view b) {
    SURE(q >= 0, "q>=0");
    SURE(q < 10, "q<10");
    DecimalDigits out;
    out.reserve(b.size() + 1);
    int carry = 0;
    for (char c : b) {
        // At most 9 * 9 + 8 = 89, so the carry stays a single digit.
        int s = dval(c) * q + carry;
        out.push_back(char('0' + s % 10));
        carry = s / 10;
    }
    if (carry) out.push_back(char('0' + carry));
    return out;
}

DecimalDigits dcmlshft(std::string_view d, int64_t k) {
    if (k > 0) {
        DecimalDigits out(size_t(k), '0');
        out.append(d);
        return out;
    }
    if (k == 0) return DecimalDigits(d);
    // Negated as unsigned, since -k would overflow for the lowest int64_t.
    uint64_t drop = uint64_t(0) - uint64_t(k);
    if (drop < d.size()) return DecimalDigits(d.substr(size_t(drop)));
    return "0";
}

DecimalDigits dcmlmult(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return DecimalDigits();
    // Factors without high zeros have a product of la + lb - 1 or la + lb digits. 5 * 5 has a
    // floor of 1 but needs 2, giving "52"; "00" * "3" keeps its floor of 2, giving "00".
    size_t floor = a.size() + b.size() - 1;
    if (a.size() + b.size() <= wordtext) {
        uint64_t p = wordof(a) * wordof(b);
        return wordtextpad(p, std::max(floor, worddigits(p)));
    }
    Dlimbs p = Core::mult(dread(a), dread(b));
    return dwrite(p, std::max(floor, dsig(p)));
}

int8_t dcmlpick(std::string_view rem, std::string_view b) {
    int8_t q = 0;
    while (q < 9) {
        // Tries q + 1 before accepting it: for 25 and 7, the products 7, 14 and 21 pass and 28
        // fails, so q is 3. A zero b never fails and ends at 9.
        if (dcmlless(rem, dcmlmone(int8_t(q + 1), b))) return q;
        ++q;
    }
    return 9;
}

DecimalDigits dcmlover(std::string_view a, std::string_view b) {
    DecimalDigits q;
    divide(a, b, &q, nullptr);
    return q;
}

DecimalDigits dcmlcent(std::string_view a, std::string_view b) {
    DecimalDigits r;
    divide(a, b, nullptr, &r);
    return r;
}

DecimalDigits dcmlhalf(std::string_view d) {
    DecimalDigits out(d.size(), '0');
    int r = 0;
    for (size_t i = d.size(); i-- > 0;) {
        // The remainder is 0 or 1, so x is at most 19 and x / 2 is one digit. 13 gives 1 / 2 = 0,
        // then 13 / 2 = 6, and the last remainder is dropped.
        int x = r * 10 + dval(d[i]);
        out[i] = char('0' + x / 2);
        r = x % 2;
    }
    return out;
}

// Square and multiply over the binary digits of b from the top, which is
// what halving b and squaring computes. A base of 0 or 1 is its own power.
DecimalDigits dcmlpowa(std::string_view a, std::string_view b) {
    // Tested before the base is looked at, so 0^0 is "1".
    if (dcmlnill(b)) return "1";
    if (dcmllone(b)) return DecimalDigits(a);
    Dlimbs base = dread(a);
    if (base.empty()) return DecimalDigits();
    if (base.size() == 1 && base[0] == 1) return "1";
    std::string top;
    for (size_t i = siglen(b); i-- > 0;) top.push_back(char('0' + dval(b[i])));
    BigNatural e = limbmake(limbread(top));
    // Starting from the base uses up the exponent's top bit. For b = 5, binary 101, h goes a, a^2,
    // a^4, then a^5.
    Dlimbs h = base;
    for (int64_t i = strnrank(e) - 1; i-- > 0;) {
        h = Core::mult(h, h);
        if (strnlook(i, e)) h = Core::mult(h, base);
    }
    return dwrite(h, dsig(h));
}

std::string dcmldisp(std::string_view d) {
    size_t n = siglen(d);
    if (n == 0) return "0";
    std::string out(n, '0');
    for (size_t i = 0; i < n; ++i) out[n - 1 - i] = char('0' + dval(d[i]));
    return out;
}

Term dcmlnode(std::string_view d) { return Term(dcmldisp(d)); }

bool dcmlsane(std::string_view s) { return s.empty() || adgtsane(static_cast<unsigned char>(s[0])); }

void dcmlseal(std::string_view s) { SURE(dcmlsane(s), "dcmlsane(u)"); }

void dcmlwrit(int64_t i, char j, DecimalDigits& d) {
    SURE(i >= 0, "i>=0");
    SURE(adgtsane(static_cast<unsigned char>(j)), "adgtsane(j)");
    // A gap is filled with zeros: writing '7' at 3 into "1" gives "1007". The checks above keep a
    // negative index from becoming a huge length here.
    if (d.size() <= uint64_t(i)) d.resize(size_t(i) + 1, '0');
    d[size_t(i)] = j;
}

std::string dcmlbins(const Limbs& a) {
    Dlimbs v = Core::convert(BinaryLimbs(a.data(), a.size()));
    if (v.empty()) return std::string();
    // Only the top limb is written without padding. Lower limbs need all nine digits, or their
    // inner zeros would be lost: the limbs 5 and 1 are "1000000005".
    std::string out = std::to_string(v.back());
    out.reserve(out.size() + (v.size() - 1) * dlimbdigits);
    char nine[dlimbdigits];
    for (size_t k = v.size() - 1; k-- > 0;) {
        uint32_t w = v[k];
        for (int i = dlimbdigits - 1; i >= 0; --i) {
            nine[i] = char('0' + w % 10);
            w /= 10;
        }
        out.append(nine, dlimbdigits);
    }
    return out;
}

#include "numbers/decimal.h"

#include <algorithm>
#include <vector>

#include "numbers/naturals.h"
#include "term/check.h"
#include "text/characters.h"

namespace {

// The digit-wise operations walk the texts directly; multiplication,
// division and powers run on limbs of nine digits (base 10^9), with
// Karatsuba above this many limbs in the shorter operand.
using Dlimbs = std::vector<uint32_t>;
constexpr uint32_t dbase = 1000000000;
constexpr int dlimbdigits = 9;
constexpr size_t dkaratsubamin = 48;
// Texts this short hold values below 10^19, which fit a 64-bit word.
constexpr size_t wordtext = 19;
// Binary naturals longer than this many 64-bit limbs are converted to
// decimal by splitting, so the cost is a few products instead of a
// quadratic Horner scheme.
constexpr size_t binsplitmin = 64;

int dval(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return adgtsane(u) ? u - '0' : 0;
}

int digitat(std::string_view d, size_t i) { return i < d.size() ? dval(d[i]) : 0; }

// Length without the high zeros.
size_t siglen(std::string_view d) {
    size_t n = d.size();
    while (n > 0 && dval(d[n - 1]) == 0) --n;
    return n;
}

uint64_t wordof(std::string_view d) {
    uint64_t v = 0;
    for (size_t i = d.size(); i-- > 0;) v = v * 10 + uint64_t(dval(d[i]));
    return v;
}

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
    SURE(out.size() <= length, "out.size()<=length");
    out.resize(length, '0');
    return out;
}

void dtrim(Dlimbs& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

Dlimbs dread(std::string_view d) {
    Dlimbs a((d.size() + dlimbdigits - 1) / dlimbdigits, 0);
    for (size_t k = 0; k < a.size(); ++k) {
        uint32_t v = 0;
        size_t lo = k * dlimbdigits, hi = std::min(d.size(), lo + dlimbdigits);
        for (size_t i = hi; i-- > lo;) v = v * 10 + uint32_t(dval(d[i]));
        a[k] = v;
    }
    dtrim(a);
    return a;
}

size_t dsig(const Dlimbs& a) {
    if (a.empty()) return 0;
    size_t n = (a.size() - 1) * dlimbdigits;
    for (uint32_t v = a.back(); v != 0; v /= 10) ++n;
    return n;
}

DecimalDigits dwrite(const Dlimbs& a, size_t length) {
    size_t sig = dsig(a);
    SURE(sig <= length, "sig<=length");
    DecimalDigits out(length, '0');
    for (size_t k = 0; k < a.size(); ++k) {
        uint32_t v = a[k];
        for (size_t i = k * dlimbdigits; v != 0 && i < length; ++i) {
            out[i] = char('0' + v % 10);
            v /= 10;
        }
    }
    return out;
}

int dcomp(const Dlimbs& a, const Dlimbs& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// r[0..) += a[0..n) in base 10^9; r must be long enough for the carry.
void daddinto(uint32_t* r, const uint32_t* a, size_t n) {
    uint32_t carry = 0;
    size_t i = 0;
    for (; i < n; ++i) {
        uint32_t s = r[i] + a[i] + carry;
        carry = s >= dbase;
        r[i] = carry ? s - dbase : s;
    }
    for (; carry != 0; ++i) {
        uint32_t s = r[i] + 1;
        carry = s >= dbase;
        r[i] = carry ? 0 : s;
    }
}

// r[0..) -= a[0..n) in base 10^9; the result is not negative.
void dsubinto(uint32_t* r, const uint32_t* a, size_t n) {
    uint32_t borrow = 0;
    size_t i = 0;
    for (; i < n; ++i) {
        int64_t s = int64_t(r[i]) - a[i] - borrow;
        borrow = s < 0;
        r[i] = uint32_t(borrow ? s + dbase : s);
    }
    for (; borrow != 0; ++i) {
        borrow = r[i] == 0;
        r[i] = borrow ? dbase - 1 : r[i] - 1;
    }
}

// Schoolbook products summed in 64-bit columns, the carries taken out
// every dcolumnrows rows: a column then holds less than 1 + 16 products of
// two limbs below 10^9, well below 2^64.
constexpr size_t dcolumnrows = 16;

void dmulbase(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* r) {
    std::vector<uint64_t> acc(na + nb, 0);
    auto settle = [&]() {
        uint64_t carry = 0;
        for (uint64_t& c : acc) {
            uint64_t t = c + carry;
            carry = t / dbase;
            c = t - carry * dbase;
        }
    };
    for (size_t i = 0; i < na; ++i) {
        uint64_t ai = a[i];
        uint64_t* column = acc.data() + i;
        for (size_t j = 0; j < nb; ++j) column[j] += ai * b[j];
        if (i % dcolumnrows == dcolumnrows - 1) settle();
    }
    settle();
    for (size_t k = 0; k < acc.size(); ++k) r[k] = uint32_t(acc[k]);
}

// a * b into r (na + nb limbs, zeroed first), split as in the binary core.
void dmulinto(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, uint32_t* r) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb == 0) return;
    if (nb < dkaratsubamin) {
        dmulbase(a, na, b, nb, r);
        return;
    }
    if (na >= 2 * nb) {
        Dlimbs part(2 * nb);
        for (size_t off = 0; off < na; off += nb) {
            size_t k = std::min(nb, na - off);
            std::fill(part.begin(), part.end(), 0);
            dmulinto(a + off, k, b, nb, part.data());
            daddinto(r + off, part.data(), k + nb);
        }
        return;
    }
    size_t m = na / 2;
    const uint32_t *a0 = a, *a1 = a + m, *b0 = b, *b1 = b + m;
    size_t na1 = na - m, nb1 = nb - m;
    Dlimbs sa(na1 + 1, 0), sb(std::max(m, nb1) + 1, 0);
    std::copy(a1, a1 + na1, sa.begin());
    daddinto(sa.data(), a0, m);
    std::copy(b0, b0 + m, sb.begin());
    daddinto(sb.data(), b1, nb1);
    Dlimbs z1(sa.size() + sb.size(), 0);
    dmulinto(sa.data(), sa.size(), sb.data(), sb.size(), z1.data());
    Dlimbs z0(2 * m, 0), z2(na1 + nb1, 0);
    dmulinto(a0, m, b0, m, z0.data());
    dmulinto(a1, na1, b1, nb1, z2.data());
    dsubinto(z1.data(), z0.data(), z0.size());
    dsubinto(z1.data(), z2.data(), z2.size());
    std::copy(z0.begin(), z0.end(), r);
    std::copy(z2.begin(), z2.end(), r + 2 * m);
    dtrim(z1);
    daddinto(r + m, z1.data(), z1.size());
}

Dlimbs dmul(const Dlimbs& a, const Dlimbs& b) {
    if (a.empty() || b.empty()) return {};
    Dlimbs r(a.size() + b.size(), 0);
    dmulinto(a.data(), a.size(), b.data(), b.size(), r.data());
    dtrim(r);
    return r;
}

// a / d in place for 1 <= d < 10^9; answers a % d.
uint32_t ddivsmall(Dlimbs& a, uint32_t d) {
    uint64_t r = 0;
    for (size_t i = a.size(); i-- > 0;) {
        uint64_t x = r * dbase + a[i];
        a[i] = uint32_t(x / d);
        r = x % d;
    }
    dtrim(a);
    return uint32_t(r);
}

// Normalised schoolbook long division in base 10^9: q = a / b, r = a % b
// for a non-zero b.
void ddivm(const Dlimbs& a, const Dlimbs& b, Dlimbs& q, Dlimbs& r) {
    SURE(!b.empty(), "!b.empty()");
    if (dcomp(a, b) < 0) {
        q.clear();
        r = a;
        return;
    }
    if (b.size() == 1) {
        q = a;
        uint32_t rem = ddivsmall(q, b[0]);
        r.clear();
        if (rem) r.push_back(rem);
        return;
    }
    uint32_t f = dbase / (b.back() + 1);
    Dlimbs bn = dmul(b, Dlimbs{f});
    Dlimbs an = dmul(a, Dlimbs{f});
    an.resize(a.size() + 1, 0);
    size_t n = bn.size();
    size_t m = an.size() - n;
    q.assign(m, 0);
    const uint64_t top = bn[n - 1], next = bn[n - 2];
    for (size_t j = m; j-- > 0;) {
        uint64_t num = uint64_t(an[j + n]) * dbase + an[j + n - 1];
        uint64_t qhat = num / top, rhat = num % top;
        while (qhat >= dbase || qhat * next > rhat * dbase + an[j + n - 2]) {
            qhat -= 1;
            rhat += top;
            if (rhat >= dbase) break;
        }
        SURE(qhat < dbase, "qhat<dbase");
        int64_t borrow = 0;
        uint64_t carry = 0;
        for (size_t i = 0; i < n; ++i) {
            uint64_t p = qhat * bn[i] + carry;
            carry = p / dbase;
            int64_t s = int64_t(an[i + j]) - int64_t(p - carry * dbase) - borrow;
            borrow = s < 0;
            an[i + j] = uint32_t(borrow ? s + dbase : s);
        }
        int64_t t = int64_t(an[j + n]) - int64_t(carry) - borrow;
        if (t < 0) {
            // One too many: add the divisor back once.
            qhat -= 1;
            uint32_t c = 0;
            for (size_t i = 0; i < n; ++i) {
                uint32_t s = an[i + j] + uint32_t(bn[i]) + c;
                c = s >= dbase;
                an[i + j] = c ? s - dbase : s;
            }
            t += c;
            SURE(t == 0, "t==0");
        }
        an[j + n] = uint32_t(t);
        q[j] = uint32_t(qhat);
    }
    dtrim(q);
    an.resize(n);
    dtrim(an);
    uint32_t rest = ddivsmall(an, f);
    SURE(rest == 0, "rest==0");
    r = std::move(an);
}

// Binary limbs to base 10^9 by Horner's scheme over 32-bit halves: each
// nine-digit limb times 2^32 plus the carry stays below 2^63.
Dlimbs binhorner(const uint64_t* a, size_t n) {
    Dlimbs r;
    r.reserve(n * 64 / 29 + 2);
    for (size_t i = n; i-- > 0;) {
        for (int half = 1; half >= 0; --half) {
            uint64_t carry = (a[i] >> (32 * half)) & 0xFFFFFFFFu;
            for (uint32_t& w : r) {
                uint64_t t = (uint64_t(w) << 32) + carry;
                carry = t / dbase;
                w = uint32_t(t - carry * dbase);
            }
            for (; carry != 0; carry /= dbase) r.push_back(uint32_t(carry % dbase));
        }
    }
    dtrim(r);
    return r;
}

// value = high * 2^(64 lo) + low, lo = binsplitmin * 2^j limbs, with the
// powers 2^(64 lo) in base 10^9 squared up once per conversion.
Dlimbs binsplit(const uint64_t* a, size_t n, const std::vector<Dlimbs>& powers) {
    while (n > 0 && a[n - 1] == 0) --n;
    if (n <= binsplitmin) return binhorner(a, n);
    size_t lo = binsplitmin, j = 0;
    while (lo * 2 < n) {
        lo *= 2;
        ++j;
    }
    Dlimbs r = dmul(binsplit(a + lo, n - lo, powers), powers[j]);
    Dlimbs low = binsplit(a, lo, powers);
    if (r.size() < low.size()) r.resize(low.size(), 0);
    r.push_back(0);
    daddinto(r.data(), low.data(), low.size());
    dtrim(r);
    return r;
}

// The nines and the dividend that digit-by-digit division by zero leaves.
DecimalDigits zeroquotient(std::string_view a) { return DecimalDigits(a.size(), '9'); }

DecimalDigits normalised(std::string_view a) {
    DecimalDigits out(a.size(), '0');
    for (size_t i = 0; i < a.size(); ++i) out[i] = char('0' + dval(a[i]));
    return out;
}

void divide(std::string_view a, std::string_view b, DecimalDigits* quotient, DecimalDigits* rest) {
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
    Dlimbs q, r;
    ddivm(dread(a), dread(b), q, r);
    if (quotient) *quotient = dwrite(q, a.size());
    if (rest) *rest = dwrite(r, a.size());
}

}  // namespace

char dcmllook(int64_t i, std::string_view d) { return uint64_t(i) < d.size() ? d[size_t(i)] : '0'; }

int dcmllord(int64_t i, std::string_view d) {
    return uint64_t(i) < d.size() ? int(static_cast<unsigned char>(d[size_t(i)])) - '0' : 0;
}

bool dcmlnill(std::string_view d) { return siglen(d) == 0; }

bool dcmllone(std::string_view d) { return !d.empty() && dval(d[0]) == 1 && siglen(d) == 1; }

bool dcmleven(std::string_view d) { return d.empty() || dval(d[0]) % 2 == 0; }

namespace {

int digitcomp(std::string_view a, std::string_view b) {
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
        int s = digitat(a, i) + digitat(b, i) + carry;
        carry = s >= 10;
        out.push_back(char('0' + (carry ? s - 10 : s)));
    }
    if (carry) out.push_back('1');
    return out;
}

DecimalDigits dcmldash(std::string_view q, std::string_view r) {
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
    uint64_t drop = uint64_t(0) - uint64_t(k);
    if (drop < d.size()) return DecimalDigits(d.substr(size_t(drop)));
    return "0";
}

DecimalDigits dcmlmult(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return DecimalDigits();
    size_t floor = a.size() + b.size() - 1;
    if (a.size() + b.size() <= wordtext) {
        uint64_t p = wordof(a) * wordof(b);
        return wordtextpad(p, std::max(floor, worddigits(p)));
    }
    Dlimbs p = dmul(dread(a), dread(b));
    return dwrite(p, std::max(floor, dsig(p)));
}

int8_t dcmlpick(std::string_view rem, std::string_view b) {
    int8_t q = 0;
    while (q < 9) {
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
        int x = r * 10 + dval(d[i]);
        out[i] = char('0' + x / 2);
        r = x % 2;
    }
    return out;
}

// Square and multiply over the binary digits of b from the top, which is
// what halving b and squaring computes. A base of 0 or 1 is its own power.
DecimalDigits dcmlpowa(std::string_view a, std::string_view b) {
    if (dcmlnill(b)) return "1";
    if (dcmllone(b)) return DecimalDigits(a);
    Dlimbs base = dread(a);
    if (base.empty()) return DecimalDigits();
    if (base.size() == 1 && base[0] == 1) return "1";
    std::string top;
    for (size_t i = siglen(b); i-- > 0;) top.push_back(char('0' + dval(b[i])));
    BigNatural e = limbmake(limbread(top));
    Dlimbs h = base;
    for (int64_t i = strnrank(e) - 1; i-- > 0;) {
        h = dmul(h, h);
        if (strnlook(i, e)) h = dmul(h, base);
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
    if (d.size() <= uint64_t(i)) d.resize(size_t(i) + 1, '0');
    d[size_t(i)] = j;
}

std::string dcmlbins(const Limbs& a) {
    size_t n = a.size();
    while (n > 0 && a[n - 1] == 0) --n;
    Dlimbs v;
    if (n <= binsplitmin) {
        v = binhorner(a.data(), n);
    } else {
        Limbs unit(binsplitmin + 1, 0);
        unit.back() = 1;
        std::vector<Dlimbs> powers{binhorner(unit.data(), unit.size())};
        for (size_t lo = binsplitmin; lo * 2 < n; lo *= 2) powers.push_back(dmul(powers.back(), powers.back()));
        v = binsplit(a.data(), n, powers);
    }
    if (v.empty()) return std::string();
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

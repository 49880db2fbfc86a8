#include "numbers/naturals.h"

#include <algorithm>
#include <cstring>

#include "load/services.h"
#include "numbers/native.h"
#include "term/check.h"

namespace {

using u128 = unsigned __int128;

// Below this many limbs in the shorter operand, schoolbook multiplication
// beats splitting.
constexpr size_t karatsubamin = 32;
// Decimal conversion works in chunks of 19 digits: 10^19 < 2^64.
constexpr int chunkdigits = 19;
constexpr uint64_t chunkbase = 10000000000000000000ull;
// Texts longer than this many digits are read by splitting, so that reading
// costs a few multiplications instead of a quadratic Horner scheme.
constexpr size_t splitdigits = 4000;

unsigned char byteat(std::string_view u, size_t i) { return static_cast<unsigned char>(u[i]); }

// Length of u without its zero bytes at the top.
size_t trimlen(std::string_view u) {
    size_t n = u.size();
    while (n > 0 && u[n - 1] == 0) --n;
    return n;
}

// The value of u in exactly n bytes; the value must fit.
BigNatural fitbytes(BigNatural u, size_t n) {
    SURE(trimlen(u) <= n, "trimlen(u)<=n");
    u.resize(n, '\0');
    return u;
}

void limbtrim(Limbs& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

int limbcomp(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// r[0..) += a[0..n), carrying as far as needed; r must be long enough.
void addinto(uint64_t* r, const uint64_t* a, size_t n) {
    uint64_t carry = 0;
    size_t i = 0;
    for (; i < n; ++i) {
        u128 s = u128(r[i]) + a[i] + carry;
        r[i] = uint64_t(s);
        carry = uint64_t(s >> 64);
    }
    for (; carry != 0; ++i) {
        r[i] += 1;
        carry = r[i] == 0;
    }
}

// r[0..) -= a[0..n), borrowing as far as needed; the result is not negative.
void subinto(uint64_t* r, const uint64_t* a, size_t n) {
    uint64_t borrow = 0;
    size_t i = 0;
    for (; i < n; ++i) {
        uint64_t x = r[i];
        uint64_t y = x - a[i];
        uint64_t b1 = x < a[i];
        uint64_t z = y - borrow;
        uint64_t b2 = y < borrow;
        r[i] = z;
        borrow = b1 + b2;
    }
    for (; borrow != 0; ++i) {
        borrow = r[i] == 0;
        r[i] -= 1;
    }
}

Limbs limbplus(const Limbs& a, const Limbs& b) {
    const Limbs& big = a.size() >= b.size() ? a : b;
    const Limbs& small = a.size() >= b.size() ? b : a;
    Limbs r(big.size() + 1, 0);
    std::copy(big.begin(), big.end(), r.begin());
    addinto(r.data(), small.data(), small.size());
    limbtrim(r);
    return r;
}

// a * b into r (na + nb limbs, zeroed first), schoolbook.
void mulbase(const uint64_t* a, size_t na, const uint64_t* b, size_t nb, uint64_t* r) {
    for (size_t i = 0; i < na; ++i) {
        uint64_t carry = 0;
        uint64_t ai = a[i];
        for (size_t j = 0; j < nb; ++j) {
            u128 t = u128(ai) * b[j] + r[i + j] + carry;
            r[i + j] = uint64_t(t);
            carry = uint64_t(t >> 64);
        }
        r[i + nb] = carry;
    }
}

// a * b into r (na + nb limbs, zeroed first): Karatsuba on balanced
// operands, chunks of the shorter for unbalanced ones. The recursion depth
// is the logarithm of the operand size.
void mulinto(const uint64_t* a, size_t na, const uint64_t* b, size_t nb, uint64_t* r) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb == 0) return;
    if (nb < karatsubamin) {
        mulbase(a, na, b, nb, r);
        return;
    }
    if (na >= 2 * nb) {
        std::vector<uint64_t> part(2 * nb);
        for (size_t off = 0; off < na; off += nb) {
            size_t k = std::min(nb, na - off);
            std::fill(part.begin(), part.end(), 0);
            mulinto(a + off, k, b, nb, part.data());
            addinto(r + off, part.data(), k + nb);
        }
        return;
    }
    // na >= nb > m: both high halves are non-empty.
    size_t m = na / 2;
    const uint64_t *a0 = a, *a1 = a + m, *b0 = b, *b1 = b + m;
    size_t na1 = na - m, nb1 = nb - m;
    std::vector<uint64_t> sa(na1 + 1, 0), sb(std::max(m, nb1) + 1, 0);
    std::copy(a1, a1 + na1, sa.begin());
    addinto(sa.data(), a0, m);
    std::copy(b0, b0 + m, sb.begin());
    addinto(sb.data(), b1, nb1);
    std::vector<uint64_t> z1(sa.size() + sb.size(), 0);
    mulinto(sa.data(), sa.size(), sb.data(), sb.size(), z1.data());
    std::vector<uint64_t> z0(2 * m, 0), z2(na1 + nb1, 0);
    mulinto(a0, m, b0, m, z0.data());
    mulinto(a1, na1, b1, nb1, z2.data());
    subinto(z1.data(), z0.data(), z0.size());
    subinto(z1.data(), z2.data(), z2.size());
    std::copy(z0.begin(), z0.end(), r);
    std::copy(z2.begin(), z2.end(), r + 2 * m);
    size_t n1 = z1.size();
    while (n1 > 0 && z1[n1 - 1] == 0) --n1;
    addinto(r + m, z1.data(), n1);
}

Limbs limbmult(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) return {};
    Limbs r(a.size() + b.size(), 0);
    mulinto(a.data(), a.size(), b.data(), b.size(), r.data());
    limbtrim(r);
    return r;
}

Limbs limbmulw(const Limbs& a, uint64_t m) {
    Limbs r(a.size() + 1, 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        u128 t = u128(a[i]) * m + carry;
        r[i] = uint64_t(t);
        carry = uint64_t(t >> 64);
    }
    r[a.size()] = carry;
    limbtrim(r);
    return r;
}

}  // namespace

Limbs limbshl(const Limbs& a, uint64_t k) {
    if (a.empty()) return {};
    size_t words = size_t(k / 64);
    int bits = int(k % 64);
    Limbs r(a.size() + words + 1, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        r[i + words] |= a[i] << bits;
        if (bits) r[i + words + 1] |= a[i] >> (64 - bits);
    }
    limbtrim(r);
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
    limbtrim(r);
    return r;
}

namespace {

// Division of two limbs by one, for a divisor with its top bit set, through
// a precomputed reciprocal (two multiplications instead of a hardware
// division). nh must be below d.
struct Reciprocal {
    uint64_t d;
    uint64_t v;
    explicit Reciprocal(uint64_t divisor) : d(divisor) {
        SURE(divisor >> 63, "d>>63");
        v = uint64_t(((u128(~divisor) << 64) | ~uint64_t(0)) / divisor);
    }
    uint64_t divide(uint64_t nh, uint64_t nl, uint64_t& r) const {
        u128 q = u128(v) * nh;
        q += (u128(nh) << 64) | nl;
        uint64_t q1 = uint64_t(q >> 64) + 1;
        uint64_t q0 = uint64_t(q);
        uint64_t rem = nl - q1 * d;
        if (rem > q0) {
            q1 -= 1;
            rem += d;
        }
        if (rem >= d) {
            q1 += 1;
            rem -= d;
        }
        r = rem;
        return q1;
    }
};

// a = a / d in place (then trimmed); answers a % d. d is not zero.
uint64_t limbdivw(Limbs& a, uint64_t d) {
    int s = __builtin_clzll(d);
    Reciprocal inv(d << s);
    uint64_t r = 0;
    if (s == 0) {
        for (size_t i = a.size(); i-- > 0;) a[i] = inv.divide(r, a[i], r);
    } else {
        // Dividing a * 2^s by d * 2^s gives the same quotient and the
        // remainder shifted by s.
        Limbs n = limbshl(a, uint64_t(s));
        n.resize(a.size() + 1, 0);
        Limbs q(n.size(), 0);
        for (size_t i = n.size(); i-- > 0;) q[i] = inv.divide(r, n[i], r);
        q.resize(a.size());
        a = std::move(q);
        r >>= s;
    }
    limbtrim(a);
    return r;
}

// Long division (the classic normalised schoolbook method): q = a / b and
// r = a % b for a non-zero b.
void limbdivm(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r) {
    SURE(!b.empty(), "!b.empty()");
    if (limbcomp(a, b) < 0) {
        q.clear();
        r = a;
        return;
    }
    if (b.size() == 1) {
        q = a;
        uint64_t rem = limbdivw(q, b[0]);
        r.clear();
        if (rem) r.push_back(rem);
        return;
    }
    int s = __builtin_clzll(b.back());
    Limbs bn = limbshl(b, uint64_t(s));
    Limbs an = limbshl(a, uint64_t(s));
    an.resize(a.size() + 1, 0);
    size_t n = bn.size();
    size_t m = an.size() - n;
    q.assign(m, 0);
    const uint64_t top = bn[n - 1], next = bn[n - 2];
    for (size_t j = m; j-- > 0;) {
        u128 num = (u128(an[j + n]) << 64) | an[j + n - 1];
        u128 qhat = num / top;
        u128 rhat = num % top;
        while ((qhat >> 64) != 0 || qhat * next > ((rhat << 64) | an[j + n - 2])) {
            qhat -= 1;
            rhat += top;
            if ((rhat >> 64) != 0) break;
        }
        SURE((qhat >> 64) == 0, "qhat<2^64");
        uint64_t qw = uint64_t(qhat);
        uint64_t borrow = 0, carry = 0;
        for (size_t i = 0; i < n; ++i) {
            u128 p = u128(qw) * bn[i] + carry;
            carry = uint64_t(p >> 64);
            uint64_t pl = uint64_t(p);
            uint64_t x = an[i + j];
            uint64_t y = x - pl;
            uint64_t b1 = x < pl;
            uint64_t z = y - borrow;
            uint64_t b2 = y < borrow;
            an[i + j] = z;
            borrow = b1 + b2;
        }
        uint64_t x = an[j + n];
        uint64_t y = x - carry;
        uint64_t b1 = x < carry;
        uint64_t z = y - borrow;
        uint64_t b2 = y < borrow;
        an[j + n] = z;
        if (b1 + b2 != 0) {
            qw -= 1;
            uint64_t c = 0;
            for (size_t i = 0; i < n; ++i) {
                u128 t = u128(an[i + j]) + bn[i] + c;
                an[i + j] = uint64_t(t);
                c = uint64_t(t >> 64);
            }
            an[j + n] += c;
        }
        q[j] = qw;
    }
    limbtrim(q);
    an.resize(n);
    limbtrim(an);
    r = limbshr(an, uint64_t(s));
}

uint64_t limbrank(const Limbs& a) {
    if (a.empty()) return 0;
    return 64 * (a.size() - 1) + uint64_t(64 - __builtin_clzll(a.back()));
}

// floor(sqrt(a)) by Newton's method from a start above the root: the
// iterates fall strictly until they reach the root.
Limbs limbsqrt(const Limbs& a) {
    if (a.empty()) return {};
    Limbs x = limbshl(Limbs{1}, (limbrank(a) + 1) / 2);
    for (;;) {
        Limbs q, r;
        limbdivm(a, x, q, r);
        Limbs y = limbshr(limbplus(x, q), 1);
        if (limbcomp(y, x) >= 0) return x;
        x = std::move(y);
    }
}

// a = a * m + c in place, for a single word m.
void limbmuladd(Limbs& a, uint64_t m, uint64_t c) {
    uint64_t carry = c;
    for (uint64_t& w : a) {
        u128 t = u128(w) * m + carry;
        w = uint64_t(t);
        carry = uint64_t(t >> 64);
    }
    if (carry) a.push_back(carry);
}

uint64_t chunkvalue(std::string_view d) {
    uint64_t v = 0;
    for (char c : d) v = v * 10 + uint64_t(static_cast<unsigned char>(c) - '0');
    return v;
}

Limbs readhorner(std::string_view d) {
    Limbs a;
    size_t head = d.size() % chunkdigits;
    if (head) a.push_back(chunkvalue(d.substr(0, head)));
    limbtrim(a);
    for (size_t i = head; i < d.size(); i += chunkdigits) limbmuladd(a, chunkbase, chunkvalue(d.substr(i, chunkdigits)));
    limbtrim(a);
    return a;
}

// Reads by splitting off low parts of 19 * 2^j digits: value = high * 10^low
// + low, the powers 10^(19 * 2^j) squared up once per call.
Limbs readsplit(std::string_view d, const std::vector<Limbs>& powers) {
    if (d.size() <= splitdigits) return readhorner(d);
    size_t j = 0;
    size_t low = chunkdigits;
    while (low * 2 < d.size()) {
        low *= 2;
        ++j;
    }
    Limbs high = readsplit(d.substr(0, d.size() - low), powers);
    Limbs rest = readsplit(d.substr(d.size() - low), powers);
    Limbs r = limbmult(high, powers[j]);
    if (r.size() < rest.size()) r.resize(rest.size(), 0);
    r.push_back(0);
    addinto(r.data(), rest.data(), rest.size());
    limbtrim(r);
    return r;
}

}  // namespace

Limbs limbfrom(std::string_view u) {
    size_t n = trimlen(u);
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
    if (digits.size() <= splitdigits) return readhorner(digits);
    std::vector<Limbs> powers{Limbs{chunkbase}};
    for (size_t low = chunkdigits; low * 2 < digits.size(); low *= 2) powers.push_back(limbmult(powers.back(), powers.back()));
    return readsplit(digits, powers);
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
        if (c != 0xFF) return count + __builtin_ctz(~unsigned(c));
        count += 8;
    }
    return count;
}

bool strnaodd(std::string_view u) { return !u.empty() && (byteat(u, 0) & 1) != 0; }

bool strneven(std::string_view u) { return !strnaodd(u); }

namespace {

int strncomp(std::string_view a, std::string_view b) {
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
        if (c != 0xFF) return r;
    }
    r.push_back('\x01');
    return r;
}

BigNatural strndrop(std::string_view u) {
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
    size_t length = size_t(n / 8) + 1;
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
    if (u.empty()) return BigNatural();
    SURE(k >= 0, "k>=0");
    size_t length = size_t((uint64_t(k) + 8 * u.size() - 1) / 8) + 1;
    BigNatural r(length, '\0');
    size_t whole = size_t(k / 8);
    int bits = int(k % 8);
    for (size_t i = 0; i < u.size(); ++i) {
        unsigned v = unsigned(byteat(u, i)) << bits;
        r[i + whole] = char(byteat(r, i + whole) | (v & 0xFF));
        if (v >> 8) r[i + whole + 1] = char(v >> 8);
    }
    return r;
}

BigNatural strnmulw(std::string_view u, int64_t m) {
    return limbmake(limbmulw(limbfrom(u), uint64_t(m) & ~(uint64_t(1) << 63)));
}

BigNatural strnmult(std::string_view a, std::string_view b) { return limbmake(limbmult(limbfrom(a), limbfrom(b))); }

BigNatural strnovrw(std::string_view u, int64_t d) {
    SURE(d >= 1, "d>=1");
    Limbs a = limbfrom(u);
    limbdivw(a, uint64_t(d));
    return fitbytes(limbmake(a), u.size());
}

BigNatural strnhalf(std::string_view u) {
    BigNatural r(u.size(), '\0');
    for (size_t i = 0; i < u.size(); ++i) {
        unsigned v = byteat(u, i) >> 1;
        if (i + 1 < u.size()) v |= unsigned(byteat(u, i + 1) & 1) << 7;
        r[i] = char(v);
    }
    return r;
}

int64_t strndrem(std::string_view u, int64_t d) {
    SURE(d >= 1, "d>=1");
    Limbs a = limbfrom(u);
    return int64_t(limbdivw(a, uint64_t(d)));
}

BigNatural strnover(std::string_view a, std::string_view b) {
    Limbs lb = limbfrom(b);
    if (lb.empty()) return BigNatural(a.size(), '\xFF');
    Limbs q, r;
    limbdivm(limbfrom(a), lb, q, r);
    return fitbytes(limbmake(q), a.size());
}

BigNatural strnsqrt(std::string_view u) { return limbmake(limbsqrt(limbfrom(u))); }

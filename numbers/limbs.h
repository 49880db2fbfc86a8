// The multi-precision algorithms under every exact number, written once for
// any radix: a natural is a little-endian vector of limbs with no zero limb
// at the top (zero has none). A radix (WordRadix, ShortRadix) names the limb
// type, a wide type that holds base^2 - 1, the base and the few steps that
// depend on it; LimbCore builds sums, products, quotients and conversions.
// Products run by schoolbook, Karatsuba or, on long operands, an exact
// convolution by transforms (numbers/convolution.h), by size.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "numbers/convolution.h"
#include "term/base/stops.h"

// When a product runs on a transform rather than by Karatsuba (or chunks
// of the shorter operand, which take the longer one apart). A transform of
// length N, the power of two that holds the product's pieces, takes about
// N log2 N units of time (four fifths of it for a square, which transforms
// one operand), Karatsuba on na by nb limbs (na >= nb) about weight * na *
// nb^0.6 of the same units: a transform runs where it is the faster, on
// products of at most max pieces, and never below min limbs in the shorter
// operand (short transforms cost more a unit than the estimate says). The
// weight is measured (bench/products): the time of a transform doubles at
// every power of two, so that no single size is a fair threshold.
struct TransformRule {
    size_t min;
    double weight;
    size_t max = Convolution::convolvemax;
};

// The thresholds of a radix: Karatsuba from Karatsubamin limbs in the
// shorter operand of a product, transforms by the Transform rule.
//
// A radix whose base is the whole range of the limb type L (2^64 for
// uint64_t); W holds two limbs. A carry is the bit above the limb, and
// division by one limb runs on a reciprocal of the divisor (two
// multiplications a limb in place of a hardware division). A transform
// takes a limb as pieces of 32 bits, or whole when it is no longer.
template <class L, class W, size_t Karatsubamin, TransformRule Transform>
struct WordRadix {
    using Limb = L;
    using Wide = W;
    static constexpr int bits = 8 * int(sizeof(L));
    static constexpr Wide base = Wide(Wide(1) << bits);
    static constexpr size_t karatsubamin = Karatsubamin;
    static constexpr TransformRule transform = Transform;
    static constexpr int pieces = bits > 32 ? bits / 32 : 1;
    static constexpr uint64_t piecebase = uint64_t(1) << (bits > 32 ? 32 : bits);
    // A wide column has no room for a second product: every product carries.
    static constexpr size_t columnrows = 0;

    static Limb lowof(Wide t) { return Limb(t); }
    static Wide highof(Wide t) { return Wide(t >> bits); }
    static Limb addc(Limb x, Limb y, Limb& carry) {
        Wide s = Wide(Wide(x) + y + carry);
        carry = Limb(s >> bits);
        return Limb(s);
    }
    static Limb subb(Limb x, Limb y, Limb& borrow) {
        Limb d;
        Limb b1 = __builtin_sub_overflow(x, y, &d);
        Limb z = Limb(d - borrow);
        borrow = Limb(b1 + (d < borrow));
        return z;
    }
    // Scaling a divisor by this puts its top bit at the top of the limb.
    static Limb normfactor(Limb top) { return Limb(Limb(1) << std::countl_zero(top)); }

    // Division by one limb d, from the top limb down. The running remainder
    // is kept scaled by 2^s (s the leading zero bits of d), so that every
    // step divides by d * 2^s, whose top bit is set, through its reciprocal;
    // value() scales it back.
    class Divisor {
      public:
        explicit Divisor(Limb d)
            : s(std::countl_zero(d)), dn(Limb(d << s)), v(Limb(((Wide(Limb(~dn)) << bits) | Limb(~Limb(0))) / dn)) {}
        // floor((r * base + x) / d), the new remainder left in r.
        Limb step(Limb& r, Limb x) const {
            Limb nh = Limb(r | ((x >> 1) >> (bits - 1 - s)));
            Limb nl = Limb(x << s);
            Wide q = Wide(Wide(v) * nh + ((Wide(nh) << bits) | nl));
            Limb q1 = Limb(Limb(q >> bits) + 1);
            Limb q0 = Limb(q);
            Limb rem = Limb(nl - q1 * dn);
            if (rem > q0) {
                q1 = Limb(q1 - 1);
                rem = Limb(rem + dn);
            }
            if (rem >= dn) {
                q1 = Limb(q1 + 1);
                rem = Limb(rem - dn);
            }
            r = rem;
            return q1;
        }
        Limb value(Limb r) const { return Limb(r >> s); }

      private:
        int s;
        Limb dn;
        Limb v;
    };
};

// A radix whose base lies below the range of the limb type (10^9 in
// uint32_t), with a wide type roomy enough to sum several products before
// their carries must go out. A transform takes each limb whole.
template <class L, class W, W Base, size_t Karatsubamin, TransformRule Transform>
struct ShortRadix {
    using Limb = L;
    using Wide = W;
    static constexpr Wide base = Base;
    static constexpr size_t karatsubamin = Karatsubamin;
    static constexpr TransformRule transform = Transform;
    static constexpr int pieces = 1;
    static constexpr uint64_t piecebase = uint64_t(base);
    static constexpr Wide widemax = Wide(~Wide(0));
    static_assert((base - 1) * (base + 1) <= widemax, "the wide type must hold base^2 - 1");
    static_assert(2 * base - 1 <= Wide(Limb(~Limb(0))), "a limb must hold a sum of two limbs");
    // Rows of products a settled column (below the base) can take before
    // it would overflow the wide type; a power of two, so that counting the
    // rows is a mask.
    static constexpr size_t columnrows = std::bit_floor(size_t((widemax - (base - 1)) / ((base - 1) * (base - 1))));

    static Limb lowof(Wide t) { return Limb(t % base); }
    static Wide highof(Wide t) { return Wide(t / base); }
    // Carries and borrows are random bits: they take part as masks, not as
    // branches, which the processor would mispredict half the time.
    static Limb addc(Limb x, Limb y, Limb& carry) {
        Limb s = Limb(x + y + carry);  // below 2 * base
        carry = s >= base;
        return carry ? Limb(s - base) : s;
    }
    static Limb subb(Limb x, Limb y, Limb& borrow) {
        Limb t = Limb(x - y - borrow);  // wraps to far above x when negative
        borrow = t > x;
        return Limb(t + (Limb(0 - borrow) & Limb(base)));
    }
    // Knuth's scale: the top limb times this is at least half the base and
    // stays below it.
    static Limb normfactor(Limb top) { return Limb(base / (Wide(top) + 1)); }

    class Divisor {
      public:
        explicit Divisor(Limb divisor) : d(divisor) {}
        // floor((r * base + x) / d), the new remainder left in r.
        Limb step(Limb& r, Limb x) const {
            Wide t = Wide(Wide(r) * base + x);
            r = Limb(t % d);
            return Limb(t / d);
        }
        Limb value(Limb r) const { return r; }

      private:
        Wide d;
    };
};

// The algorithms, on naturals of radix R. Of R they take the types Limb and
// Wide, base, the thresholds karatsubamin and transform, columnrows, lowof
// and highof (t mod base and t / base), addc and subb (one limb with a
// carry or borrow of 0 or 1 in and out), normfactor, Divisor, and pieces
// and piecebase (a limb is that many pieces below piecebase, the lowest
// first, for a transform).
template <class R>
struct LimbCore {
    using Limb = typename R::Limb;
    using Wide = typename R::Wide;
    using Vec = std::vector<Limb>;
    // Karatsuba on fewer limbs makes pieces no smaller than its operands.
    static_assert(R::karatsubamin >= 4, "karatsubamin >= 4");
    // A transform's pieces lie below 2^32, and its convolution is exact
    // only up to the primes' length.
    static_assert(R::piecebase >= 2 && R::piecebase <= (uint64_t(1) << 32), "piecebase in 2..2^32");
    static_assert(R::transform.max <= Convolution::convolvemax, "transform.max <= convolvemax");
    static_assert(R::transform.min >= 2, "transform.min >= 2");

    static void trim(Vec& a) {
        while (!a.empty() && a.back() == 0) a.pop_back();
    }

    static int comp(const Vec& a, const Vec& b) {
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        for (size_t i = a.size(); i-- > 0;)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        return 0;
    }

    // r[0..n) += a[0..n); answers the carry out of the top.
    static Limb addn(Limb* r, const Limb* a, size_t n) {
        Limb carry = 0;
        for (size_t i = 0; i < n; ++i) r[i] = R::addc(r[i], a[i], carry);
        return carry;
    }

    // r[0..) += a[0..n), carrying as far as needed; r must be long enough.
    static void addinto(Limb* r, const Limb* a, size_t n) {
        Limb carry = addn(r, a, n);
        for (size_t i = n; carry != 0; ++i) r[i] = R::addc(r[i], 0, carry);
    }

    // r[0..) -= a[0..n), borrowing as far as needed; the result is not
    // negative.
    static void subinto(Limb* r, const Limb* a, size_t n) {
        Limb borrow = 0;
        for (size_t i = 0; i < n; ++i) r[i] = R::subb(r[i], a[i], borrow);
        for (size_t i = n; borrow != 0; ++i) r[i] = R::subb(r[i], 0, borrow);
    }

    // r += a.
    static void addto(Vec& r, const Vec& a) {
        if (r.size() < a.size()) r.resize(a.size(), 0);
        r.push_back(0);
        addinto(r.data(), a.data(), a.size());
        trim(r);
    }

    // a = a * m + c in place. m may pass the base (a wide carry takes the
    // excess) as long as (base - 1) * m + c + m fits the wide type.
    template <class M>
    static void muladd(Vec& a, M m, Wide c) {
        Wide carry = c;
        for (Limb& w : a) {
            Wide t = Wide(Wide(w) * m + carry);
            w = R::lowof(t);
            carry = R::highof(t);
        }
        for (; carry != 0; carry = R::highof(carry)) a.push_back(R::lowof(carry));
    }

    static Vec mulw(const Vec& a, Limb m) {
        Vec r;
        r.reserve(a.size() + 1);
        r.assign(a.begin(), a.end());
        muladd(r, m, 0);
        trim(r);
        return r;
    }

    // r[0..n] -= m * a[0..n), over the n + 1 limbs of r; answers the borrow
    // out of the top (the result then wraps modulo base^(n + 1)).
    static Limb submul(Limb* r, const Limb* a, size_t n, Limb m) {
        Limb borrow = 0, carry = 0;
        for (size_t i = 0; i < n; ++i) {
            Wide p = Wide(Wide(m) * a[i] + carry);
            carry = Limb(R::highof(p));
            r[i] = R::subb(r[i], R::lowof(p), borrow);
        }
        r[n] = R::subb(r[n], carry, borrow);
        return borrow;
    }

    // a * m into r (na + 1 limbs) in one pass, the carry in a register: the
    // product of a long number by a short one, as in a factorial.
    static void mulone(const Limb* a, size_t na, Limb m, Limb* r) {
        Wide carry = 0, wm = m;
        for (size_t i = 0; i < na; ++i) {
            Wide t = Wide(a[i] * wm + carry);
            r[i] = R::lowof(t);
            carry = R::highof(t);
        }
        r[na] = Limb(carry);
    }

    // a * b into r (na + nb limbs, zeroed first), schoolbook. Where the wide
    // type has room, the products are summed in wide columns whose carries
    // go out every columnrows rows; the rows are the limbs of the shorter
    // operand, so that a long number times a short one settles its columns
    // a few times, not once every columnrows of its limbs.
    static void mulbase(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* r) {
        if constexpr (R::columnrows == 0) {
            for (size_t i = 0; i < na; ++i) {
                Limb carry = 0;
                Wide ai = a[i];
                for (size_t j = 0; j < nb; ++j) {
                    Wide t = Wide(ai * b[j] + r[i + j] + carry);
                    r[i + j] = R::lowof(t);
                    carry = Limb(R::highof(t));
                }
                r[i + nb] = carry;
            }
        } else {
            if (na > nb) {
                std::swap(a, b);
                std::swap(na, nb);
            }
            std::vector<Wide> acc(na + nb, 0);
            auto settle = [&]() {
                Wide carry = 0;
                for (Wide& c : acc) {
                    Wide t = Wide(c + carry);
                    carry = R::highof(t);
                    c = R::lowof(t);
                }
            };
            for (size_t i = 0; i < na; ++i) {
                Wide ai = a[i];
                Wide* column = acc.data() + i;
                for (size_t j = 0; j < nb; ++j) column[j] = Wide(column[j] + ai * b[j]);
                if (i % R::columnrows == R::columnrows - 1) settle();
            }
            settle();
            for (size_t k = 0; k < acc.size(); ++k) r[k] = Limb(acc[k]);
        }
    }

    // a * b into r (na + nb limbs): the exact convolution of their pieces,
    // its coefficients carried out into limbs. The same a and b square.
    // Limbs of 32 bits, one piece each, go in as they are.
    static void transformmul(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* r) {
        if constexpr (std::is_same_v<Limb, uint32_t> && R::pieces == 1) {
            carryout(Convolution(a, na, b, nb), na + nb, r);
        } else {
            std::vector<uint32_t> pa = piecesof(a, na);
            bool square = a == b && na == nb;
            std::vector<uint32_t> pb = square ? std::vector<uint32_t>() : piecesof(b, nb);
            const std::vector<uint32_t>& qb = square ? pa : pb;
            carryout(Convolution(pa.data(), pa.size(), qb.data(), qb.size()), na + nb, r);
        }
    }

    // a * b into r (na + nb limbs, zeroed first): Karatsuba on balanced
    // operands, chunks of the shorter for unbalanced ones, a transform on
    // long ones. The recursion depth is the logarithm of the operand size.
    static void mulinto(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* r) {
        if (na < nb) {
            std::swap(a, b);
            std::swap(na, nb);
        }
        if (nb == 0) return;
        if (nb == 1) {
            mulone(a, na, b[0], r);
            return;
        }
        if (nb < R::karatsubamin) {
            mulbase(a, na, b, nb, r);
            return;
        }
        if (transformpays(na, nb, a == b && na == nb)) {
            transformmul(a, na, b, nb, r);
            return;
        }
        if (na >= 2 * nb) {
            Vec part(2 * nb);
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
        const Limb *a0 = a, *a1 = a + m, *b0 = b, *b1 = b + m;
        size_t na1 = na - m, nb1 = nb - m;
        Vec sa(na1 + 1, 0), sb(std::max(m, nb1) + 1, 0);
        std::copy(a1, a1 + na1, sa.begin());
        addinto(sa.data(), a0, m);
        std::copy(b0, b0 + m, sb.begin());
        addinto(sb.data(), b1, nb1);
        Vec z1(sa.size() + sb.size(), 0);
        mulinto(sa.data(), sa.size(), sb.data(), sb.size(), z1.data());
        Vec z0(2 * m, 0), z2(na1 + nb1, 0);
        mulinto(a0, m, b0, m, z0.data());
        mulinto(a1, na1, b1, nb1, z2.data());
        subinto(z1.data(), z0.data(), z0.size());
        subinto(z1.data(), z2.data(), z2.size());
        std::copy(z0.begin(), z0.end(), r);
        std::copy(z2.begin(), z2.end(), r + 2 * m);
        trim(z1);
        addinto(r + m, z1.data(), z1.size());
    }

    static Vec mult(const Vec& a, const Vec& b) {
        if (a.empty() || b.empty()) return {};
        Vec r(a.size() + b.size(), 0);
        mulinto(a.data(), a.size(), b.data(), b.size(), r.data());
        trim(r);
        return r;
    }

    // a = a / d in place (then trimmed); answers a % d. d is not zero.
    static Limb divw(Vec& a, Limb d) {
        SURE(d != 0, "d!=0");
        typename R::Divisor dv(d);
        Limb r = 0;
        for (size_t i = a.size(); i-- > 0;) a[i] = dv.step(r, a[i]);
        trim(a);
        return dv.value(r);
    }

    // Long division (the classic normalised schoolbook method): a / b for
    // a non-zero b, and a % b into *rest where one is given. Scaling both
    // operands by the radix's normfactor leaves the quotient alone and lifts
    // the divisor's top limb to half the base or more, so that each
    // estimated quotient limb is at most one too large after the two-limb
    // correction.
    static Vec divide(const Vec& a, const Vec& b, Vec* rest = nullptr) {
        SURE(!b.empty(), "!b.empty()");
        if (comp(a, b) < 0) {
            if (rest) *rest = a;
            return {};
        }
        if (b.size() == 1) {
            Vec q = a;
            Limb rem = divw(q, b[0]);
            if (rest) {
                rest->clear();
                if (rem) rest->push_back(rem);
            }
            return q;
        }
        Limb f = R::normfactor(b.back());
        Vec bn = mulw(b, f);
        Vec an = mulw(a, f);
        an.resize(a.size() + 1, 0);
        size_t n = bn.size();
        SURE(n == b.size(), "n==b.size()");
        size_t m = an.size() - n;
        Vec q(m, 0);
        const Wide top = bn[n - 1], next = bn[n - 2];
        for (size_t j = m; j-- > 0;) {
            Wide num = Wide(Wide(an[j + n]) * R::base + an[j + n - 1]);
            Wide qhat = num / top, rhat = num % top;
            while (qhat >= R::base || qhat * next > Wide(rhat * R::base + an[j + n - 2])) {
                qhat -= 1;
                rhat += top;
                if (rhat >= R::base) break;
            }
            SURE(qhat < R::base, "qhat<base");
            Limb qw = Limb(qhat);
            if (submul(an.data() + j, bn.data(), n, qw) != 0) {
                // One too many: add the divisor back once.
                qw = Limb(qw - 1);
                Limb c = addn(an.data() + j, bn.data(), n);
                an[j + n] = R::addc(an[j + n], 0, c);
            }
            SURE(an[j + n] == 0, "an[j+n]==0");
            q[j] = qw;
        }
        trim(q);
        if (rest) {
            an.resize(n);
            trim(an);
            Limb scaled = divw(an, f);
            SURE(scaled == 0, "scaled==0");
            *rest = std::move(an);
        }
        return q;
    }

    // The value of a number given in another radix P, in this radix: a
    // source of at most Source::leafmax digits by its own horner(), a longer
    // one as high * P^low + low, low = Source::unit * 2^j source digits, so
    // that the cost is a few products instead of a quadratic scheme. A
    // source has size() digits, head(k) (all but the low k) and tail(k) (the
    // low k), and Source::unitpower() is P^unit in this radix; its squares
    // are made once per conversion.
    template <class Source>
    static Vec convert(const Source& s) {
        if (s.size() <= Source::leafmax) return s.horner();
        std::vector<Vec> powers{Source::unitpower()};
        for (size_t low = Source::unit; low * 2 < s.size(); low *= 2) powers.push_back(mult(powers.back(), powers.back()));
        return splitconvert(s, powers);
    }

    // Whether na by nb limbs (na >= nb) multiply faster by a transform
    // (TransformRule); mulinto asks, the tests too.
    static bool transformpays(size_t na, size_t nb, bool square) {
        size_t pieces = (na + nb) * R::pieces - 1;
        if (nb < R::transform.min || pieces > R::transform.max) return false;
        size_t n = std::bit_ceil(pieces);
        double transform = double(n) * std::countr_zero(n) * (square ? 0.8 : 1.0);
        return transform < R::transform.weight * double(na) * std::pow(double(nb), 0.6);
    }

  private:
    // A limb's pieces, the lowest first, without the zero pieces at the top
    // of the whole (at least one piece).
    static std::vector<uint32_t> piecesof(const Limb* a, size_t n) {
        std::vector<uint32_t> p(n * R::pieces);
        for (size_t i = 0; i < n; ++i) {
            uint64_t v = a[i];
            for (int j = 0; j < R::pieces; ++j, v /= R::piecebase) p[i * R::pieces + j] = uint32_t(v % R::piecebase);
        }
        while (p.size() > 1 && p.back() == 0) p.pop_back();
        return p;
    }

    // The coefficients of c, carried, as the n limbs of r.
    static void carryout(const Convolution& c, size_t n, Limb* r) {
        Convolution::Coefficient carry = 0;
        size_t k = 0;
        for (size_t i = 0; i < n; ++i) {
            uint64_t digit[R::pieces];
            for (int j = 0; j < R::pieces; ++j, ++k) carry = pieceover(carry + (k < c.size() ? c.at(k) : 0), digit[j]);
            uint64_t v = 0;
            for (int j = R::pieces; j-- > 0;) v = v * R::piecebase + digit[j];
            r[i] = Limb(v);
        }
        SURE(carry == 0, "carry==0");
    }

    // t / piecebase, its remainder in rem. A base below 2^32 divides in
    // three steps of 32 bits, each on 64-bit words (which the compiler
    // turns into multiplications): t is below 2^96, as a coefficient plus
    // a carry is.
    static Convolution::Coefficient pieceover(Convolution::Coefficient t, uint64_t& rem) {
        constexpr uint64_t d = R::piecebase;
        if constexpr (std::has_single_bit(d)) {
            rem = uint64_t(t) & (d - 1);
            return t >> std::countr_zero(d);
        } else {
            uint64_t top = uint64_t(t >> 64), middle = uint64_t(t >> 32) & 0xFFFFFFFFu;
            uint64_t bottom = uint64_t(t) & 0xFFFFFFFFu;
            SURE(top < (uint64_t(1) << 32), "t<2^96");
            uint64_t q2 = top / d, r = top % d;
            r = (r << 32) | middle;
            uint64_t q1 = r / d;
            r = ((r % d) << 32) | bottom;
            uint64_t q0 = r / d;
            rem = r % d;
            return (Convolution::Coefficient(q2) << 64) | (Convolution::Coefficient(q1) << 32) | q0;
        }
    }

    template <class Source>
    static Vec splitconvert(const Source& s, const std::vector<Vec>& powers) {
        if (s.size() <= Source::leafmax) return s.horner();
        size_t j = 0;
        size_t low = Source::unit;
        while (low * 2 < s.size()) {
            low *= 2;
            ++j;
        }
        Vec r = mult(splitconvert(s.head(low), powers), powers[j]);
        addto(r, splitconvert(s.tail(low), powers));
        return r;
    }
};

// The radix of every binary natural (numbers/naturals.h): 64-bit limbs.
// Below wordkaratsubamin limbs in the shorter operand schoolbook
// multiplication is faster than Karatsuba. A transform first pays on
// squares of 457 limbs, products of 856 by 856 and of 1440 by 360, and
// always from 2241 limbs in the shorter operand.
constexpr size_t wordkaratsubamin = 32;
constexpr TransformRule wordtransform{300, 1.0};
using WordCore = LimbCore<WordRadix<uint64_t, unsigned __int128, wordkaratsubamin, wordtransform>>;

// The radix of every decimal natural: nine digits a limb, with Karatsuba
// from decimalkaratsubamin limbs in the shorter operand. A transform first
// pays on squares of 366 limbs, products of 421 by 421 and of 1200 by 300,
// and always from 1120 limbs in the shorter operand.
constexpr int decimallimbdigits = 9;
constexpr uint64_t decimallimbbase = 1000000000;
constexpr size_t decimalkaratsubamin = 48;
constexpr TransformRule decimaltransform{300, 0.65};
using DecimalCore = LimbCore<ShortRadix<uint32_t, uint64_t, decimallimbbase, decimalkaratsubamin, decimaltransform>>;

#include "numbers/convolution.h"

#include <algorithm>
#include <bit>

#include "term/base/stops.h"

namespace {

using u64 = uint64_t;

// Arithmetic modulo a prime P below 2^30 with a generator G of its
// multiplicative group. Inside a transform a value is only known modulo P
// and kept below 2P or 4P (Harvey's lazy butterflies), so that sums and
// differences take at most one correction; a product by a fixed factor w
// runs on Shoup's precomputed quotient floor(w * 2^32 / P): two
// multiplications, no division, and a loop the compiler can vectorise.
template <uint32_t P, uint32_t G>
struct Field {
    static_assert(P % 2 == 1 && P < (uint32_t(1) << 30), "an odd prime below 2^30");
    static constexpr uint32_t p = P;
    static constexpr uint32_t twice = 2 * P;

    // x^e mod P.
    static constexpr uint32_t power(u64 x, u64 e) {
        u64 r = 1;
        for (x %= P; e != 0; e >>= 1) {
            if (e & 1) r = r * x % P;
            x = x * x % P;
        }
        return uint32_t(r);
    }
    static constexpr uint32_t inverse(u64 x) { return power(x, P - 2); }
    // The root of order n (a power of two dividing P - 1).
    static constexpr uint32_t root(u64 n) { return power(G, (P - 1) / n); }
    static constexpr uint32_t quotient(uint32_t w) { return uint32_t((u64(w) << 32) / P); }
    // x * w mod P, below 2P, for any x < 2^32 and w < P with wq its quotient.
    static uint32_t mul(uint32_t x, uint32_t w, uint32_t wq) {
        uint32_t q = uint32_t((u64(x) * wq) >> 32);
        return x * w - q * P;
    }
    // From below 4P to below 2P.
    static uint32_t fold(uint32_t x) { return x >= twice ? x - twice : x; }
    // From below 2P to below P.
    static uint32_t settle(uint32_t x) { return x >= P ? x - P : x; }
};

// Each prime P has 2^k dividing P - 1 for k up to its limit; the longest
// transform is 2^23, the limit of prime0.
using Field0 = Field<Convolution::prime0, 3>;
using Field1 = Field<Convolution::prime1, 11>;
using Field2 = Field<Convolution::prime2, 3>;
static_assert((Convolution::prime0 - 1) % Convolution::convolvemax == 0, "transform length");
static_assert((Convolution::prime1 - 1) % Convolution::convolvemax == 0, "transform length");
static_assert((Convolution::prime2 - 1) % Convolution::convolvemax == 0, "transform length");
// A coefficient sums at most convolvemax / 2 products of two pieces; it and
// a carry below the primes' product stay below 2^96.
constexpr Convolution::Coefficient primes =
    Convolution::Coefficient(Convolution::prime0) * Convolution::prime1 * Convolution::prime2;
static_assert(Convolution::Coefficient(Convolution::convolvemax / 2) * ~uint32_t(0) * ~uint32_t(0) < primes, "exact");
static_assert(primes < Convolution::Coefficient(1) << 95, "room for a carry");

// The factors of the transforms of length n (a power of two) modulo one
// prime. Level h (a power of two below n) pairs values h apart with the
// powers w^j, j < h, of the root w of order 2h: they stand at [h, 2h) of
// roots, with their quotients in rootq. The tables serve the three primes
// in turn, filled anew for each, so that their memory is taken once a
// product.
struct Twiddles {
    std::vector<uint32_t> roots, rootq;

    template <class F>
    void fill(size_t n) {
        roots.resize(n);
        rootq.resize(n);
        if (n < 2) return;
        // order[i]: the root of order 2^i, by squares from the root of order n.
        uint32_t order[64];
        int top = std::countr_zero(n);
        order[top] = F::root(n);
        for (int i = top; i > 0; --i) order[i - 1] = uint32_t(u64(order[i]) * order[i] % F::p);
        roots[1] = 1;
        // [h, 2h) by doubling: w^(k + i) = w^i * w^k, w^k the root of order 2h / k.
        for (size_t h = 2; h < n; h *= 2) {
            roots[h] = 1;
            for (size_t k = 1; k < h; k *= 2) {
                uint32_t c = order[std::countr_zero(2 * h) - std::countr_zero(k)], cq = F::quotient(c);
                const uint32_t* from = roots.data() + h;
                uint32_t* to = roots.data() + h + k;
                for (size_t i = 0; i < k; ++i) to[i] = F::settle(F::mul(from[i], c, cq));
            }
        }
        for (size_t j = 1; j < n; ++j) rootq[j] = F::quotient(roots[j]);
    }
};

// Blocks of this many values take the remaining levels of a transform one
// block at a time, inside the cache, in place of a pass over the whole
// array for each level.
constexpr size_t transformblock = size_t(1) << 13;

// One level of a transform over a[0..len): pairs h apart in blocks of 2h,
// by decimation in frequency (values in and out below 2P) or, for Time,
// in time (values in and out below 4P). The butterflies of one block run
// in the inner loop, which the compiler vectorises; the levels whose
// blocks are too short for that (h of 1, 2 and 4) take h as the constant
// H and run unrolled.
template <class F, bool Time, size_t H = 0>
void pass(uint32_t* a, size_t len, size_t h, const Twiddles& t) {
    if constexpr (H != 0) h = H;
    const uint32_t *w = t.roots.data() + h, *wq = t.rootq.data() + h;
    for (size_t s = 0; s < len; s += 2 * h) {
        uint32_t *x = a + s, *y = x + h;
        for (size_t j = 0; j < h; ++j) {
            if constexpr (Time) {
                uint32_t u = F::fold(x[j]), v = F::mul(y[j], w[j], wq[j]);
                x[j] = u + v;
                y[j] = u - v + F::twice;
            } else {
                uint32_t u = x[j], v = y[j];
                x[j] = F::fold(u + v);
                y[j] = F::mul(u - v + F::twice, w[j], wq[j]);
            }
        }
    }
}

template <class F, bool Time>
void level(uint32_t* a, size_t len, size_t h, const Twiddles& t) {
    if (h == 1) return pass<F, Time, 1>(a, len, h, t);
    if (h == 2) return pass<F, Time, 2>(a, len, h, t);
    if (h == 4) return pass<F, Time, 4>(a, len, h, t);
    pass<F, Time>(a, len, h, t);
}

// The transform of length n modulo one prime, in place: forward by
// decimation in frequency, from natural order to bit-reversed, and the
// same transform again by decimation in time, from bit-reversed order to
// natural, so that products of transforms need no reordering. The second
// gives n times the inverse transform at the negated indexes (w^-jk =
// w^j(n - k)), which the caller reads back in turn.
template <class F>
void forward(uint32_t* a, size_t n, const Twiddles& t) {
    size_t h = n / 2;
    for (; h >= 1 && 2 * h > transformblock; h /= 2) level<F, false>(a, n, h, t);
    size_t block = std::min(n, transformblock);
    for (size_t s = 0; s < n; s += block)
        for (size_t k = h; k >= 1; k /= 2) level<F, false>(a + s, block, k, t);
}

template <class F>
void backward(uint32_t* a, size_t n, const Twiddles& t) {
    size_t block = std::min(n, transformblock);
    for (size_t s = 0; s < n; s += block)
        for (size_t h = 1; h < block; h *= 2) level<F, true>(a + s, block, h, t);
    for (size_t h = block; h < n; h *= 2) level<F, true>(a, n, h, t);
}

// The convolution of a and b modulo F::p into out (its first na + nb - 1
// values, below P), by transforms of length n; work is scratch.
template <class F>
void residues(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, size_t n, Twiddles& t,
              std::vector<uint32_t>& out, std::vector<uint32_t>& work) {
    t.fill<F>(n);
    out.assign(n, 0);
    for (size_t i = 0; i < na; ++i) out[i] = a[i] % F::p;
    forward<F>(out.data(), n, t);
    if (a == b && na == nb) {
        for (size_t i = 0; i < n; ++i) out[i] = uint32_t(u64(out[i]) * out[i] % F::p);
    } else {
        work.assign(n, 0);
        for (size_t i = 0; i < nb; ++i) work[i] = b[i] % F::p;
        forward<F>(work.data(), n, t);
        for (size_t i = 0; i < n; ++i) out[i] = uint32_t(u64(out[i]) * work[i] % F::p);
    }
    backward<F>(out.data(), n, t);
    // out[n - k] is n times coefficient k.
    std::reverse(out.begin() + 1, out.end());
    size_t length = na + nb - 1;
    constexpr uint32_t half = (F::p + 1) / 2;
    uint32_t scale = F::power(half, uint64_t(std::countr_zero(n))), scaleq = F::quotient(scale);
    for (size_t i = 0; i < length; ++i) out[i] = F::settle(F::mul(out[i], scale, scaleq));
    out.resize(length);
}

}  // namespace

Convolution::Convolution(const uint32_t* a, size_t na, const uint32_t* b, size_t nb) : length(na + nb - 1) {
    SURE(na >= 1 && nb >= 1, "na>=1&&nb>=1");
    SURE(na + nb - 1 <= convolvemax, "na+nb-1<=convolvemax");
    size_t n = std::bit_ceil(length);
    Twiddles t;
    std::vector<uint32_t> work;
    residues<Field0>(a, na, b, nb, n, t, low, work);
    residues<Field1>(a, na, b, nb, n, t, mid, work);
    residues<Field2>(a, na, b, nb, n, t, high, work);
    // Garner's steps: x = r0 + prime0 * y1 + prime0 * prime1 * y2, where
    // y1 = (r1 - r0) / prime0 mod prime1 and y2 = (r2 - r0 - prime0 * y1) /
    // (prime0 * prime1) mod prime2, all by products with fixed factors.
    static_assert(prime0 < 2 * prime1 && 5 * u64(prime2) < (u64(1) << 32), "the corrections below");
    constexpr uint32_t over0 = Field1::inverse(prime0), over0q = Field1::quotient(over0);
    constexpr uint32_t one2q = Field2::quotient(1);
    constexpr uint32_t prime0in2 = prime0 % prime2, prime0in2q = Field2::quotient(prime0in2);
    constexpr uint32_t over01 = Field2::inverse(u64(prime0) * prime1 % prime2), over01q = Field2::quotient(over01);
    for (size_t k = 0; k < length; ++k) {
        uint32_t r0 = low[k];
        uint32_t y1 = Field1::settle(Field1::mul(mid[k] + prime1 - Field1::settle(r0), over0, over0q));
        // r0 + prime0 * y1 modulo prime2, below 4 prime2.
        uint32_t v = Field2::mul(r0, 1, one2q) + Field2::mul(y1, prime0in2, prime0in2q);
        high[k] = Field2::settle(Field2::mul(high[k] + 4 * prime2 - v, over01, over01q));
        mid[k] = y1;
    }
}

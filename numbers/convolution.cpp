#include "numbers/convolution.h"

#include <algorithm>
#include <bit>

#include "term/check.h"

namespace {

using u64 = uint64_t;

// Arithmetic modulo a prime P below 2^30 with a generator G of its
// multiplicative group. Inside a transform a value is only known modulo P
// and kept below 2P (Harvey's lazy butterflies), so that sums and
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

// Blocks of this many values take the remaining levels of a transform one
// block at a time, inside the cache, in place of a pass over the whole
// array for each level.
constexpr size_t transformblock = size_t(1) << 13;

// The transform of length n (a power of two) modulo one prime, in place:
// forward by decimation in frequency, from natural order to bit-reversed,
// and back by decimation in time, from bit-reversed order to natural times
// n, so that products of transforms need no reordering. Level h (a power
// of two below n) pairs values h apart with the powers w^j, j < h, of the
// root w of order 2h: they stand at [h, 2h) of the tables, with their
// quotients; the inverse tables hold w^-j.
template <class F>
class Transform {
  public:
    explicit Transform(size_t length) : n(length), roots(n), rootq(n), inverses(n), inverseq(n) {
        if (n < 2) return;
        size_t h = n / 2;
        fill(h, F::root(n));
        fill(h, F::inverse(F::root(n)), inverses.data(), inverseq.data());
        for (size_t k = h / 2; k >= 1; k /= 2)
            for (size_t j = 0; j < k; ++j) {
                roots[k + j] = roots[2 * (k + j)];
                rootq[k + j] = rootq[2 * (k + j)];
                inverses[k + j] = inverses[2 * (k + j)];
                inverseq[k + j] = inverseq[2 * (k + j)];
            }
    }

    void forward(uint32_t* a) const {
        size_t h = n / 2;
        for (; h >= 1 && 2 * h > transformblock; h /= 2) frequencypass(a, n, h);
        size_t block = std::min(n, transformblock);
        for (size_t s = 0; s < n; s += block)
            for (size_t k = h; k >= 1; k /= 2) frequencypass(a + s, block, k);
    }

    void backward(uint32_t* a) const {
        size_t block = std::min(n, transformblock);
        for (size_t s = 0; s < n; s += block)
            for (size_t h = 1; h < block; h *= 2) timepass(a + s, block, h);
        for (size_t h = block; h < n; h *= 2) timepass(a, n, h);
    }

  private:
    // The top level's powers of w and their quotients.
    void fill(size_t h, uint32_t w) { fill(h, w, roots.data(), rootq.data()); }
    static void fill(size_t h, uint32_t w, uint32_t* values, uint32_t* quotients) {
        u64 x = 1;
        for (size_t j = 0; j < h; ++j, x = x * w % F::p) {
            values[h + j] = uint32_t(x);
            quotients[h + j] = F::quotient(uint32_t(x));
        }
    }

    // One level over a[0..len): pairs h apart in blocks of 2h. Values in
    // and out lie below 2P.
    void frequencypass(uint32_t* a, size_t len, size_t h) const {
        const uint32_t *w = roots.data() + h, *wq = rootq.data() + h;
        for (size_t s = 0; s < len; s += 2 * h) {
            uint32_t *x = a + s, *y = x + h;
            for (size_t j = 0; j < h; ++j) {
                uint32_t u = x[j], v = y[j];
                x[j] = F::fold(u + v);
                y[j] = F::mul(u - v + F::twice, w[j], wq[j]);
            }
        }
    }
    void timepass(uint32_t* a, size_t len, size_t h) const {
        const uint32_t *w = inverses.data() + h, *wq = inverseq.data() + h;
        for (size_t s = 0; s < len; s += 2 * h) {
            uint32_t *x = a + s, *y = x + h;
            for (size_t j = 0; j < h; ++j) {
                uint32_t u = x[j], v = F::mul(y[j], w[j], wq[j]);
                x[j] = F::fold(u + v);
                y[j] = F::fold(u - v + F::twice);
            }
        }
    }

    size_t n;
    std::vector<uint32_t> roots, rootq, inverses, inverseq;
};

// The convolution of a and b modulo F::p into out (its first na + nb - 1
// values, below P), by transforms of length n; work is scratch.
template <class F>
void residues(const uint32_t* a, size_t na, const uint32_t* b, size_t nb, size_t n, std::vector<uint32_t>& out,
              std::vector<uint32_t>& work) {
    Transform<F> t(n);
    out.assign(n, 0);
    for (size_t i = 0; i < na; ++i) out[i] = a[i] % F::p;
    t.forward(out.data());
    if (a == b && na == nb) {
        for (size_t i = 0; i < n; ++i) out[i] = uint32_t(u64(out[i]) * out[i] % F::p);
    } else {
        work.assign(n, 0);
        for (size_t i = 0; i < nb; ++i) work[i] = b[i] % F::p;
        t.forward(work.data());
        for (size_t i = 0; i < n; ++i) out[i] = uint32_t(u64(out[i]) * work[i] % F::p);
    }
    t.backward(out.data());
    // The values are n times the coefficients.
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
    std::vector<uint32_t> work;
    residues<Field0>(a, na, b, nb, n, low, work);
    residues<Field1>(a, na, b, nb, n, mid, work);
    residues<Field2>(a, na, b, nb, n, high, work);
    // Garner's steps: x = r0 + prime0 * y1 + prime0 * prime1 * y2, where
    // y1 = (r1 - r0) / prime0 mod prime1 and y2 = (r2 - r0 - prime0 * y1) /
    // (prime0 * prime1) mod prime2.
    constexpr u64 over0 = Field1::inverse(prime0);
    constexpr u64 over01 = Field2::inverse(u64(prime0) * prime1 % prime2);
    for (size_t k = 0; k < length; ++k) {
        uint32_t r0 = low[k];
        uint32_t y1 = uint32_t((mid[k] + prime1 - r0 % prime1) * over0 % prime1);
        u64 v = r0 + u64(prime0) * y1;
        high[k] = uint32_t((high[k] + prime2 - v % prime2) * over01 % prime2);
        mid[k] = y1;
    }
}

// Exact products of long numbers by number-theoretic transforms: the linear
// convolution of two sequences of pieces below 2^32, taken modulo three
// primes below 2^30 and put together by the Chinese remainder theorem. The
// primes' product exceeds every coefficient of a convolution no longer than
// convolvemax, so the coefficients come out exact. The transforms are
// iterative: no native recursion follows the length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Convolution {
  public:
    using Coefficient = unsigned __int128;
    // The primes lie below 2^30 (room for lazy sums in 32 bits); 2^23
    // divides p - 1 for each (the longest transform), and their product
    // (about 2^88.2) exceeds 2^22 products of two pieces (2^86), the most
    // that a coefficient of a convolution of 2^23 sums.
    static constexpr uint32_t prime0 = 998244353;  // 119 * 2^23 + 1
    static constexpr uint32_t prime1 = 754974721;  // 45 * 2^24 + 1
    static constexpr uint32_t prime2 = 469762049;  // 7 * 2^26 + 1
    // The longest convolution, na + nb - 1 pieces.
    static constexpr size_t convolvemax = size_t(1) << 23;

    // a * b; the same a and b (pointer and length) square, with one transform
    // less. 1 <= na, nb and na + nb - 1 <= convolvemax.
    Convolution(const uint32_t* a, size_t na, const uint32_t* b, size_t nb);

    size_t size() const { return length; }  // na + nb - 1
    // The sum of a[i] * b[k - i] over every i, exactly; k < size().
    Coefficient at(size_t k) const {
        return Coefficient(low[k]) + Coefficient(prime0) * mid[k] + Coefficient(uint64_t(prime0) * prime1) * high[k];
    }

  private:
    size_t length;
    // Coefficient k in mixed radix: low + prime0 * (mid + prime1 * high),
    // each digit below its prime.
    std::vector<uint32_t> low, mid, high;
};

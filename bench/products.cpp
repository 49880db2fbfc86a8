// Times the products of long naturals in both radices (2^64 and 10^9 a
// limb) by Karatsuba alone, by a transform at the top, and by the cores as
// they are, which switch from one to the other at a threshold: the figures
// that thresholds are chosen from. Balanced products and squares of n
// limbs, and unbalanced 4n by n ones.
// Arguments: limb counts to time (default: a range around the thresholds).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "bench/helpers.h"
#include "numbers/limbs.h"

namespace {

using bench::seconds_since;

constexpr size_t never = std::numeric_limits<size_t>::max();
constexpr TransformRule karatsuba{never, 0}, transform{2, 1e30};
using WordKaratsuba = LimbCore<WordRadix<uint64_t, unsigned __int128, wordkaratsubamin, karatsuba>>;
using DecimalKaratsuba = LimbCore<ShortRadix<uint32_t, uint64_t, decimallimbbase, decimalkaratsubamin, karatsuba>>;
using WordTransform = LimbCore<WordRadix<uint64_t, unsigned __int128, wordkaratsubamin, transform>>;
using DecimalTransform = LimbCore<ShortRadix<uint32_t, uint64_t, decimallimbbase, decimalkaratsubamin, transform>>;

template <class Core>
typename Core::Vec randomlimbs(std::mt19937_64& g, size_t n, uint64_t base) {
    typename Core::Vec a(n);
    for (auto& w : a) w = typename Core::Limb(base ? g() % base : g());
    a.back() |= 1;
    return a;
}

// Seconds a product takes: the fastest of the runs in a fifth of a second
// (the machine is shared, and a run can only be slowed by the others).
template <class Core>
double timeof(const typename Core::Vec& a, const typename Core::Vec& b, size_t& check) {
    auto start = std::chrono::steady_clock::now();
    double best = 1e9;
    do {
        auto one = std::chrono::steady_clock::now();
        check += Core::mult(a, b).size();
        best = std::min(best, seconds_since(one));
    } while (seconds_since(start) < 0.2);
    return best;
}

template <class Plain, class Transform, class Core>
void shape(const typename Core::Vec& a, const typename Core::Vec& b, size_t& check) {
    double p = timeof<Plain>(a, b, check), t = timeof<Transform>(a, b, check), c = timeof<Core>(a, b, check);
    std::printf(" %10.1f %10.1f %10.1f %5.2f |", p * 1e6, t * 1e6, c * 1e6, t / p);
}

template <class Plain, class Transform, class Core>
void row(const char* name, std::mt19937_64& g, size_t n, uint64_t base, size_t& check) {
    auto a = randomlimbs<Core>(g, n, base), b = randomlimbs<Core>(g, n, base), c = randomlimbs<Core>(g, 4 * n, base);
    std::printf("%-8s %7zu |", name, n);
    shape<Plain, Transform, Core>(a, b, check);
    shape<Plain, Transform, Core>(a, a, check);
    shape<Plain, Transform, Core>(c, b, check);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(size_t(std::atol(argv[i])));
    if (sizes.empty()) sizes = {256, 384, 512, 768, 1024, 1536, 2048, 4096, 16384, 65536};
    std::mt19937_64 g(1);
    size_t check = 0;
    std::printf("microseconds by Karatsuba, by a transform, by the core, and transform / Karatsuba:\n");
    std::printf("radix      limbs | %-45s | %-45s | %-45s |\n", "n by n", "n squared", "4n by n");
    for (size_t n : sizes) row<WordKaratsuba, WordTransform, WordCore>("binary", g, n, 0, check);
    for (size_t n : sizes)
        row<DecimalKaratsuba, DecimalTransform, DecimalCore>("decimal", g, n, decimallimbbase, check);
    std::printf("(%zu)\n", check);
    return 0;
}

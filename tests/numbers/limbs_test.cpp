#include "numbers/limbs.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "tests/numbers/reference.h"

namespace {

// Tiny radices make the rare paths common. With base 256 or 100 a quotient
// limb is estimated one too large, and the divisor added back, every few
// dozen limbs (with 2^64 or 10^9 practically never), and the Karatsuba
// threshold of 4 splits even short operands at every shape. Base 100 in
// 16-bit columns settles its carries every 4 rows. Transforms from 6 limbs
// on products of at most 64 limbs put them under Karatsuba and chunks too.
using Bytes = LimbCore<WordRadix<uint8_t, uint16_t, 4, TransformRule{6, 1e30, 64}>>;
using Cents = LimbCore<ShortRadix<uint8_t, uint16_t, 100, 4, TransformRule{6, 1e30, 64}>>;
static_assert(ShortRadix<uint8_t, uint16_t, 100, 4, TransformRule{6, 1e30, 64}>::columnrows == 4);

ref::Bits bitsof(uint64_t v) {
    ref::Bits b;
    for (; v != 0; v >>= 1) b.push_back(int(v & 1));
    return b;
}

template <class Core>
ref::Bits value(const typename Core::Vec& a, uint64_t base) {
    ref::Bits v, b = bitsof(base);
    for (size_t i = a.size(); i-- > 0;) v = ref::add(ref::mul(v, b), bitsof(a[i]));
    return v;
}

// Random limbs, trimmed; some runs of the extreme limbs 0 and base - 1, and
// sometimes a divisor-like top limb of about half the base, where the
// quotient estimate is most often wrong.
template <class Core>
typename Core::Vec randomlimbs(std::mt19937_64& g, size_t maxlen, uint64_t base) {
    typename Core::Vec a(1 + g() % maxlen);
    int style = int(g() % 4);
    for (auto& w : a) {
        uint64_t r = g() % base;
        if (style == 1 && g() % 2) r = base - 1;
        if (style == 2 && g() % 2) r = 0;
        w = typename Core::Limb(r);
    }
    if (style == 3) a.back() = typename Core::Limb(base / 2 + g() % 2);
    Core::trim(a);
    return a;
}

template <class Core>
void agreewithreference(uint64_t base, uint64_t seed) {
    std::mt19937_64 g(seed);
    for (int i = 0; i < 3000; ++i) {
        using Vec = typename Core::Vec;
        Vec a = randomlimbs<Core>(g, i % 10 ? 12 : 60, base);
        Vec b = randomlimbs<Core>(g, i % 3 ? 8 : 40, base);
        ref::Bits x = value<Core>(a, base), y = value<Core>(b, base);
        ASSERT_EQ(value<Core>(Core::mult(a, b), base), ref::mul(x, y)) << i;
        Vec s = a;
        Core::addto(s, b);
        ASSERT_EQ(value<Core>(s, base), ref::add(x, y)) << i;
        ASSERT_EQ(Core::comp(a, b), ref::compare(x, y)) << i;
        if (ref::compare(x, y) >= 0) {
            Vec d = a;
            Core::subinto(d.data(), b.data(), b.size());
            Core::trim(d);
            ASSERT_EQ(value<Core>(d, base), ref::sub(x, y)) << i;
        }
        if (b.empty()) continue;
        Vec r;
        Vec q = Core::divide(a, b, &r);
        ASSERT_EQ(Core::divide(a, b), q) << i;
        ref::Bits wq, wr;
        ref::divmod(x, y, wq, wr);
        ASSERT_EQ(value<Core>(q, base), wq) << i;
        ASSERT_EQ(value<Core>(r, base), wr) << i;
        ASSERT_TRUE(q.empty() || q.back() != 0);
        ASSERT_TRUE(r.empty() || r.back() != 0);
        typename Core::Limb m = b.back(), c = typename Core::Limb(g() % base);
        Vec p = a;
        Core::muladd(p, m, c);
        ASSERT_EQ(value<Core>(p, base), ref::add(ref::mul(x, bitsof(m)), bitsof(c))) << i;
        ASSERT_EQ(Core::divw(p, m), c % m) << i;
        ASSERT_EQ(value<Core>(p, base), ref::add(x, bitsof(c / m))) << i;
    }
}

TEST(Limbs, WordRadixAgreesWithReference) { agreewithreference<Bytes>(256, 41); }

TEST(Limbs, ShortRadixAgreesWithReference) { agreewithreference<Cents>(100, 43); }

// The products of the naturals' own radices against Karatsuba alone, on
// random operands of every shape on both sides of each size where the
// transform rule changes its mind: balanced, squares, one and a half,
// twice, four and sixteen times as long (where chunks take over), and, for
// a rule that caps transforms, each shape far beyond the cap (Karatsuba and
// chunks over transforms). Limbs are random, all base - 1 (the largest coefficients) or
// a sparse mix of 0 and base - 1 (long carries).
constexpr size_t never = std::numeric_limits<size_t>::max();

template <class Core, class Plain>
void agreewithkaratsuba(uint64_t base, size_t far, uint64_t seed) {
    using Vec = typename Core::Vec;
    std::mt19937_64 g(seed);
    const uint64_t top = base ? base - 1 : ~uint64_t(0);
    auto limbs = [&](size_t n, int style) {
        Vec a(n);
        for (auto& w : a) {
            uint64_t r = style == 0 ? (base ? g() % base : g()) : style == 1 || g() % 3 == 0 ? top : 0;
            w = typename Core::Limb(r);
        }
        a.back() = typename Core::Limb(top);
        return a;
    };
    struct Shape {
        size_t times, halves;  // na = times * nb + halves * nb / 2
        bool square;
    } shapes[] = {{1, 0, true}, {1, 0, false}, {1, 1, false}, {2, 0, false}, {4, 0, false}, {16, 0, false}};
    int tried = 0;
    for (const Shape& s : shapes) {
        auto longer = [&](size_t nb) { return s.times * nb + s.halves * nb / 2; };
        std::vector<size_t> sizes;
        if (far) sizes.push_back(far);
        auto pays = [&](size_t nb) { return Core::transformpays(longer(nb), nb, s.square); };
        for (size_t nb = 2; nb <= 4096; ++nb)
            if (pays(nb) != pays(nb - 1)) {
                sizes.push_back(nb - 1);
                sizes.push_back(nb);
            }
        for (size_t nb : sizes) {
            int style = int(g() % 3);
            Vec a = limbs(longer(nb), style), b = s.square ? a : limbs(nb, style);
            ASSERT_EQ(Core::mult(a, b), Plain::mult(a, b)) << a.size() << " by " << b.size() << " style " << style;
            ++tried;
        }
    }
    EXPECT_GE(tried, 12);  // the rule does change its mind
}

using WordKaratsuba = LimbCore<WordRadix<uint64_t, unsigned __int128, wordkaratsubamin, TransformRule{never, 0}>>;
using DecimalKaratsuba =
    LimbCore<ShortRadix<uint32_t, uint64_t, decimallimbbase, decimalkaratsubamin, TransformRule{never, 0}>>;
// Transforms wherever they may run, from 40 limbs, on products of at most
// 256 pieces: longer ones are taken apart by Karatsuba and chunks down to
// transforms.
using WordCapped = LimbCore<WordRadix<uint64_t, unsigned __int128, wordkaratsubamin, TransformRule{40, 1e30, 256}>>;
using DecimalCapped =
    LimbCore<ShortRadix<uint32_t, uint64_t, decimallimbbase, decimalkaratsubamin, TransformRule{50, 1e30, 300}>>;

TEST(Limbs, WordTransformsAgreeWithKaratsuba) {
    agreewithkaratsuba<WordCore, WordKaratsuba>(0, 0, 51);
    agreewithkaratsuba<WordCapped, WordKaratsuba>(0, 700, 52);
}

TEST(Limbs, DecimalTransformsAgreeWithKaratsuba) {
    agreewithkaratsuba<DecimalCore, DecimalKaratsuba>(decimallimbbase, 0, 53);
    agreewithkaratsuba<DecimalCapped, DecimalKaratsuba>(decimallimbbase, 700, 54);
}

}  // namespace

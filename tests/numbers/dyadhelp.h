// Helpers shared by the dyad tests: a magnitude read straight from the digit
// layout (bit p of the string holds 2^((p - 1) / 2) for odd p and 2^(-p / 2)
// for even p), as an integer scaled by 2^shift, so that sums and differences
// can be checked against exact integer arithmetic.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace dyadhelp {

using i128 = __int128;

// The digits of the magnitude times 2^shift; every digit must lie in
// -shift..highest.
inline i128 scaled(std::string_view d, int shift, int highest) {
    i128 v = 0;
    for (int64_t p = 1; p < 8 * int64_t(d.size()); ++p) {
        if (!((static_cast<unsigned char>(d[size_t(p / 8)]) >> (p % 8)) & 1)) continue;
        int64_t e = p % 2 ? (p - 1) / 2 : -(p / 2);
        EXPECT_LE(e, highest);
        EXPECT_GE(e, -shift);
        v += i128(1) << (e + shift);
    }
    return v;
}

}  // namespace dyadhelp

#include "numbers/convolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Coefficient = Convolution::Coefficient;
using Pieces = std::vector<uint32_t>;

constexpr uint32_t top = ~uint32_t(0);

Pieces piecesof(std::mt19937_64& g, size_t n, int style) {
    Pieces p(n);
    for (auto& x : p) {
        uint32_t r = uint32_t(g());
        if (style == 1) r = top;
        if (style == 2) r = g() % 4 == 0 ? top : 0;
        x = r;
    }
    return p;
}

void agree(const Pieces& a, const Pieces& b, const Convolution& c) {
    ASSERT_EQ(c.size(), a.size() + b.size() - 1);
    std::vector<Coefficient> want(c.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) want[i + j] += Coefficient(a[i]) * b[j];
    for (size_t k = 0; k < c.size(); ++k) ASSERT_TRUE(c.at(k) == want[k]) << k;
}

// Lengths on each side of the powers of two where the transform doubles,
// one-piece operands, unbalanced ones and squares (the same operand twice,
// which take one transform less), each with random pieces, with every
// piece 2^32 - 1 and with a sparse mix of 0 and 2^32 - 1.
TEST(Convolution, AgreesWithSchoolbook) {
    struct Shape {
        size_t na, nb;
    } shapes[] = {{1, 1},   {1, 2},     {2, 1},     {1, 300},   {3, 3},     {16, 17},   {17, 16},
                  {33, 32}, {64, 65},   {100, 29},  {255, 2},   {256, 257}, {513, 511}, {700, 700}};
    std::mt19937_64 g(35);
    for (const Shape& s : shapes)
        for (int style = 0; style < 3; ++style) {
            Pieces a = piecesof(g, s.na, style), b = piecesof(g, s.nb, style);
            agree(a, b, Convolution(a.data(), a.size(), b.data(), b.size()));
            agree(a, a, Convolution(a.data(), a.size(), a.data(), a.size()));
        }
}

// Every piece 2^32 - 1 over long operands: coefficient k is the number of
// products in it times (2^32 - 1)^2, far beyond 64 bits, so all three
// residues count.
TEST(Convolution, LargestPiecesOverLongOperands) {
    for (size_t n : {size_t(4096), size_t(40000)}) {
        Pieces a(n, top), b(n / 3 + 1, top);
        Coefficient square = Coefficient(top) * top;
        Convolution c(a.data(), a.size(), b.data(), b.size()), s(a.data(), a.size(), a.data(), a.size());
        for (size_t k = 0; k < c.size(); ++k) {
            size_t terms = std::min({k + 1, b.size(), c.size() - k});
            ASSERT_TRUE(c.at(k) == square * terms) << n << " " << k;
        }
        for (size_t k = 0; k < s.size(); ++k) {
            size_t terms = std::min(k + 1, s.size() - k);
            ASSERT_TRUE(s.at(k) == square * terms) << n << " " << k;
        }
    }
}

}  // namespace

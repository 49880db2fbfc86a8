// Test builders of the eight-leaf trees of cells ((c a) b): the byte trees
// over I/H and K/H leaves and the word trees of eight byte trees.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "term/graph/shapes.h"
#include "term/graph/term.h"

namespace trees {

inline Term cell(const char* head, Term a, Term b) { return selfcthr(Term(head), std::move(a), std::move(b)); }

// head (head (head x0 x1) (head x2 x3)) (head (head x4 x5) (head x6 x7))
inline Term octo(const char* head, const Term (&x)[8]) {
    Term halves[2];
    for (int h = 0; h < 2; ++h)
        halves[h] = cell(head, cell(head, x[4 * h], x[4 * h + 1]), cell(head, x[4 * h + 2], x[4 * h + 3]));
    return cell(head, halves[0], halves[1]);
}

// The byte's bits as leaves `one` and `zero` under cells headed `head`.
inline Term bytetree(const char* head, unsigned char c, const char* one, const char* zero) {
    Term bits[8];
    for (int k = 0; k < 8; ++k) bits[k] = Term((c >> k) & 1 ? one : zero);
    return octo(head, bits);
}

inline Term wordtree(uint64_t w) {
    Term bytes[8];
    for (int k = 0; k < 8; ++k) bytes[k] = bytetree("V", static_cast<unsigned char>(w >> (8 * k)), "K", "H");
    return octo("V", bytes);
}

inline uint64_t image(double d) {
    uint64_t w;
    std::memcpy(&w, &d, sizeof w);
    return w;
}

}  // namespace trees

// The pairing of naturals, a bijection between pairs and the positive
// integers (P(a, b) = b*b + 2a + 1 for a <= b, else P(b, a) + 1), its
// inverse, and the bracket-list name of a natural built on it; the same
// pairing on unbounded naturals with the data tree in place of the name; and
// the one-letter test.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/naturals.h"
#include "term/graph/term.h"

uint64_t twinpair(uint64_t a, uint64_t b);
uint64_t twinroot(uint64_t x);
uint64_t twinprim(uint64_t p);
uint64_t twinrest(uint64_t p);
// The name of p: "[]" for 0, else "[" + name(a) + name(b) without its "[".
std::string twinname(uint64_t p);

// Unbounded forms; results are trimmed (zero is the empty string). The
// inverse needs p >= 1.
BigNatural twospair(std::string_view a, std::string_view b);
BigNatural twosprim(std::string_view p);
BigNatural twosrest(std::string_view p);
// The data tree of n: the text "[]" for zero, else the data pair of the
// trees of its two members.
Term twostree(std::string_view n);

bool lowrlone(std::string text);

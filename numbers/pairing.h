// The pairing of naturals, a bijection between pairs and the positive
// integers (P(a, b) = b*b + 2a + 1 for a <= b, else P(b, a) + 1), its
// inverse, and the bracket-list name of a natural built on it; and the
// one-letter test.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/naturals.h"
#include "term/term.h"

uint64_t twinpair(uint64_t a, uint64_t b);
uint64_t twinroot(uint64_t x);
uint64_t twinprim(uint64_t p);
uint64_t twinrest(uint64_t p);
// The name of p: "[]" for 0, else "[" + name(a) + name(b) without its "[".
std::string twinname(uint64_t p);

// The same pairing on unbounded naturals, and the data tree of a natural:
// the leaf "[]" for zero, else the application of the tree of its first
// member to the tree of its second. twosprim and twosrest stop on zero
// ("strnsome(u)").
BigNatural twospair(BigNatural a, BigNatural b);
BigNatural twosprim(BigNatural p);
BigNatural twosrest(BigNatural p);
Term twostree(BigNatural n);

bool lowrlone(std::string text);

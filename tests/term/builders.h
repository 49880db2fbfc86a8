// Builders of test terms that the tests of several folders share: the pair
// (a b) made as the evaluator makes it, and the integer leaf that holds an
// address (its 64 bits, a null pointer "0").
#pragma once

#include <cstdint>
#include <utility>

#include "numbers/integers.h"
#include "term/graph/shapes.h"
#include "term/graph/term.h"

inline Term pair(Term a, Term b) { return selfmate(std::move(a), std::move(b)); }

inline Term addrterm(const void* p) { return ntgrleaf(int64_t(reinterpret_cast<intptr_t>(p))); }

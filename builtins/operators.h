// The arithmetic operators plus, dash, mult, over, cent, powa and wave: exact
// on integers, IEEE-754 on reals, sums and differences of dyads, and mixed
// numbers as reals; byte strings and data texts joined, cut and repeated.
// Every result is a new term, and no result is built whose size would pass
// textmost: such a call answers "Z" before it allocates anything.
#pragma once

#include <cstdint>

#include "builtins/table.h"

// The most bytes of a byte string or text body, and the most digits of an
// integer, that one call builds.
constexpr int64_t textmost = int64_t(1) << 32;

void operrows(BuiltinTable& table);

Term operplus(Term app);
Term operdash(Term app);
Term opermult(Term app);
Term operover(Term app);
Term opercent(Term app);
Term operpowa(Term app);
Term operwave(Term app);

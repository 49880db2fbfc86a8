// Test builders for bit lists: the cell ((J b) rest) with b a one-byte leaf,
// and its two well-formed kinds, a set bit (K) and a clear one (H).
#pragma once

#include <utility>

#include "term/graph/term.h"

namespace cells {

inline Term cell(const char* bit, Term rest) { return Term("J")(Term(bit), rest); }
inline Term one(Term rest) { return cell("K", std::move(rest)); }
inline Term nought(Term rest) { return cell("H", std::move(rest)); }

}  // namespace cells

// The builtin table: every builtin name with its arity (0 to 7) and its
// implementation. An implementation receives the whole saturated application
// (for arity 0 the bare name leaf), reads exactly its arity of arguments,
// and returns the term that replaces the application; one that cannot use
// its arguments returns the atom Z and has no other effect.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "term/term.h"

// The result slot of a call is the returned Term itself.
using BuiltinFn = Term (*)(Term app);

struct BuiltinEntry {
    uint8_t arity;
    BuiltinFn code;
};

using BuiltinTable = std::map<std::string, BuiltinEntry>;

// The one table; whenever it is found empty, every row is inserted first.
BuiltinTable& regstabl();

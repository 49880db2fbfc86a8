// The builtin table as the evaluator sees it: every builtin name with its
// arity (0 to 7) and its implementation. An implementation receives the
// whole saturated application (for arity 0 the bare name leaf), reads
// exactly its arity of arguments, checks them all before it converts any,
// and returns the term that replaces the application; one that cannot use
// its arguments returns a new atom Z and has no other effect. It keeps no
// handle on an argument after it returns. The rows themselves are entered
// from above (builtins/table and the modules of builtins/ and clib/): the
// layer that knows them all installs the filler.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "term/graph/term.h"

// The result slot of a call is the returned Term itself.
using BuiltinFn = Term (*)(Term app);

// A shortcut of a two-operand row: its answer for two operands it reads
// natively (short integers), with no application built, as a node whose one
// reference the caller takes over; null when it has none for them, and the
// row's code must run. Only rows whose answer does not depend on how their
// operands are held have one.
using BuiltinPair = Node* (*)(Node* x, Node* y);

struct BuiltinEntry {
    uint8_t arity;
    BuiltinFn code;
    BuiltinPair pair = nullptr;
};

// Looked up by a view of the head's text, so a long leaf is never copied
// to find that it names no builtin.
using BuiltinTable = std::map<std::string, BuiltinEntry, std::less<>>;

// The largest arity a builtin may have.
constexpr int regsmost = 7;

// The one table; whenever it is found empty, the filler enters every row.
BuiltinTable& regstabl();
// Installs the filler: a function that enters every row of the system.
void regshook(void (*fill)(BuiltinTable& table));

// The builtin table: every builtin name with its arity (0 to 7) and its
// implementation. An implementation receives the whole saturated application
// (for arity 0 the bare name leaf), reads exactly its arity of arguments,
// checks them all before it converts any, and returns the term that replaces
// the application; one that cannot use its arguments returns a new atom Z
// and has no other effect. It keeps no handle on an argument after it returns.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "term/term.h"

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

// One module's group of rows: a function that enters each of its rows with
// regsputs. Every group is listed once, in regsfill (builtins/table.cpp).
using BuiltinRows = void (*)(BuiltinTable& table);

// The one table; whenever it is found empty, every group enters its rows.
BuiltinTable& regstabl();

// Enters one row. A name entered twice or an arity outside 0..7 is a fault
// of the group that enters it.
void regsputs(BuiltinTable& table, std::string name, int arity, BuiltinFn code);
// Enters one row of arity 2 with its shortcut.
void regspair(BuiltinTable& table, std::string name, BuiltinFn code, BuiltinPair pair);

// Argument k (1 to n) of an application of arity n: the right child of the
// node reached by n - k left steps, so argument n is the application's own
// right child and argument 1 the innermost one.
Term regsargu(Term app, int n, int k);

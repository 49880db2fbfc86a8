// The process-wide tables: oath (definitions by name; the empty name holds
// the main expression), bike (evaluation state of parameterless
// definitions: absent, 0 running, 1 final) and syms (one shared leaf per
// leaf text). Each is created on first use and destroyed at exit.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "term/graph/term.h"

using Oath = std::map<std::string, Term>;
using Bike = std::map<std::string, int8_t>;
using Syms = std::map<std::string, Term>;

Oath& bothoath();
Bike& bothbike();
Syms& bothsyms();

// Interns every leaf of x through syms, right child before left; pairs are
// rebuilt, never taken from the table. A node that x shares is interned
// once, so the result shares it too and the work is one step a distinct
// node.
Term ternnode(Term x);

// The process-wide tables: oath (definitions by name; the empty name holds
// the main expression), bike (evaluation state of parameterless
// definitions: absent, 0 running, 1 final) and syms (one shared leaf per
// leaf text). Each is created on first use and destroyed at exit.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "term/term.h"

using Oath = std::map<std::string, Term>;
using Bike = std::map<std::string, int8_t>;
using Syms = std::map<std::string, Term>;

Oath& bothoath();
Bike& bothbike();
Syms& bothsyms();

// Interns every leaf of x through syms, right child before left; pairs are
// always rebuilt, never shared.
Term ternnode(Term x);

// The process-wide tables: oath (definitions by name; the empty name holds
// the main expression), bike (evaluation state of parameterless
// definitions: absent, 0 running, 1 final) and syms (one shared leaf per
// leaf text). Each is created on first use and destroyed at exit.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "term/base/stops.h"
#include "term/graph/term.h"

// The definitions table. While a run of the evaluator is under way it is
// held: the evaluator keeps pointers to its entries and into their bodies,
// and annotation keeps what it read of them in the headers of nodes, so an
// entry erased then is a fault of the interpreter, and stops it. A value
// stored in an entry (the value of a parameterless definition) replaces
// nothing that is kept.
class Oath : public std::map<std::string, Term> {
public:
    using Base = std::map<std::string, Term>;
    bool held = false;
    iterator erase(iterator at) {
        SURE(!held, "!oath.held");
        return Base::erase(at);
    }
    size_type erase(const std::string& name) {
        SURE(!held, "!oath.held");
        return Base::erase(name);
    }
    void clear() {
        SURE(!held, "!oath.held");
        Base::clear();
    }
};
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

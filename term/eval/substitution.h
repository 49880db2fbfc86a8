// Substitution: closed values put in place of the free occurrences of
// one-letter variables, by one walk that rebuilds only the paths leading to
// them and shares every subterm it leaves. The walk keeps its own work
// stack, so no term is deep enough to reach the native stack, and one walk
// runs at a time (a second one started inside it stops the process).
#pragma once

#include <cstdint>
#include <vector>

#include "term/graph/annotate.h"
#include "term/graph/term.h"

// q with the closed term r in place of every free occurrence of the letter
// k. Subterms where k is not free come back as the very same nodes.
Term semasubs(Term q, Term r, char k);
// q with several closed terms in place at once: values[i] for the letter
// 'a' + i, for each bit i of keys. It gives what substituting them one after
// another gives, provided no value changes what annotation or the binder
// forms read of the pairs above it (semasafe).
Term semamany(Term q, Node* const* values, uint64_t keys);

// A value that no substitution above it reads as part of a lambda or let
// form: no leaf on its left edge within the reach of those forms' tests
// begins with their letters.
inline bool semasafe(const Node* v) {
    for (int depth = 0; depth < 3; ++depth) {
        if (nodegetu(v)) {
            char c = nodetext(v)[0];
            return c != '{' && (c != '\\' || depth == 2);
        }
        v = nodeleft(v);
    }
    return true;
}

// The walk's steps for q and keys, as semamany would take them, recorded
// once: the walk decides from q alone, so carrying the steps out again with
// values gives what semamany gives for them (and what semasubs gives for a
// single key). Each step is a word: a node kept (its address, a multiple of
// eight), a letter's value (the letter above three bits), or a pair of the
// last two results; a node kept or a value that the next pair takes as its
// right part is marked instead (steptakes), and that pair is not written.
constexpr uintptr_t stepkeep = 0, stepvalue = 1, stepmate = 2, steptakes = 4;
void semarecord(Node* q, uint64_t keys, std::vector<uintptr_t>& steps);

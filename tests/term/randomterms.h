// Test-only random terms of lambdas, lets and applications, for the tests
// that hold substitution and its replays against their rules.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "term/graph/term.h"

namespace randomterms {

// A random term of lambdas, lets and applications over the atoms, with
// binders among the first letters letters.
inline Term randomterm(std::mt19937& rng, const std::vector<std::string>& atoms, int letters, int depth) {
    int pick = depth > 5 ? 0 : int(rng() % 5);
    Term letter(std::string(1, char('a' + rng() % letters)));
    if (pick == 0) return Term(atoms[rng() % atoms.size()]);
    if (pick == 1) return selfmate(selfmate(Term("\\"), letter), randomterm(rng, atoms, letters, depth + 1));
    if (pick == 2) {
        Term bound = randomterm(rng, atoms, letters, depth + 1);
        return selfmate(selfmate(selfmate(Term("{"), letter), bound), randomterm(rng, atoms, letters, depth + 1));
    }
    Term l = randomterm(rng, atoms, letters, depth + 1);
    return selfmate(l, randomterm(rng, atoms, letters, depth + 1));
}


}  // namespace randomterms

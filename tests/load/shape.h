// Terms in the tests' own plain notation: every application in parentheses,
// function first, a leaf by its text: ((+ a) b). Written with a work stack,
// so that terms a million levels deep print too.
#pragma once

#include <string>
#include <vector>

#include "term/graph/term.h"

inline std::string shape(const Term& t) {
    struct Step {
        const Node* n;
        const char* mark;
    };
    std::string out;
    std::vector<Step> work{{t.n, nullptr}};
    while (!work.empty()) {
        Step s = work.back();
        work.pop_back();
        if (s.mark) {
            out += s.mark;
        } else if (nodegetu(s.n)) {
            out.append(nodetext(s.n), nodesize(s.n));
        } else {
            work.push_back({nullptr, ")"});
            work.push_back({noderght(s.n), nullptr});
            work.push_back({nullptr, " "});
            work.push_back({nodeleft(s.n), nullptr});
            work.push_back({nullptr, "("});
        }
    }
    return out;
}

// A text of a term graph that two graphs share exactly when they have the
// same shape, the same sharing, the same leaves and the same reference
// counts: what a run of the step loop with its shortcuts and a run on plain
// steps are compared by.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "term/graph/node.h"

namespace graphs {

// Every node below t once, the left child before the right, with its
// count; a node met again is written as the number of its first meeting.
// Nodes met in an earlier call with the same seen map count as met.
inline void graphtext(Node* t, std::string& out, std::unordered_map<Node*, size_t>& seen) {
    std::vector<Node*> stack{t};
    while (!stack.empty()) {
        Node* x = stack.back();
        stack.pop_back();
        auto found = seen.find(x);
        if (found != seen.end()) {
            out += "#" + std::to_string(found->second) + " ";
            continue;
        }
        seen.emplace(x, seen.size());
        out += std::to_string(nodecount(x));
        if (nodegetu(x)) {
            out += "'" + std::to_string(nodesize(x)) + ":";
            out.append(nodetext(x), nodesize(x));
            out += " ";
            continue;
        }
        out += "( ";
        stack.push_back(noderght(x));
        stack.push_back(nodeleft(x));
    }
}

inline std::string graphtext(Node* t) {
    std::string out;
    std::unordered_map<Node*, size_t> seen;
    graphtext(t, out, seen);
    return out;
}

}  // namespace graphs

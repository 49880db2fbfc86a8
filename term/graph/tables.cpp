#include "term/graph/tables.h"

#include <unordered_map>
#include <vector>

Oath& bothoath() {
    static Oath table;
    return table;
}

Bike& bothbike() {
    static Bike table;
    return table;
}

Syms& bothsyms() {
    static Syms table;
    return table;
}

namespace {

Term ternleaf(Term x) {
    Syms& syms = bothsyms();
    std::string key = x.u();
    auto found = syms.find(key);
    if (found != syms.end()) return found->second;
    syms.emplace(std::move(key), x);
    return x;
}

}  // namespace

// Each distinct node is interned once: a node reached again through sharing
// takes the result it had, so the work follows the nodes of the graph, not
// the paths through it (a value built by doubling is a tree of 2^n leaves
// over n nodes), and sharing in x stays sharing in the result. Only nodes
// that more than one parent may hold are remembered.
Term ternnode(Term x) {
    if (x.o()) return ternleaf(std::move(x));
    // Work items: a node to intern, or (built) a pair whose two interned
    // children sit on top of the result stack, left above right.
    struct Work {
        Node* node;
        bool built;
    };
    std::vector<Work> work{{x.n, false}};
    std::vector<Term> done;
    std::unordered_map<const Node*, Term> seen;
    auto keep = [&](Node* n) {
        if (nodecount(n) > 1) seen.emplace(n, done.back());
    };
    while (!work.empty()) {
        Work w = work.back();
        work.pop_back();
        if (w.built) {
            Term l = std::move(done.back());
            done.pop_back();
            Term r = std::move(done.back());
            done.pop_back();
            done.push_back(selfmate(std::move(l), std::move(r)));
            keep(w.node);
            continue;
        }
        auto found = seen.find(w.node);
        if (found != seen.end()) {
            done.push_back(found->second);
        } else if (nodegetu(w.node)) {
            done.push_back(ternleaf(Term(w.node)));
            keep(w.node);
        } else {
            work.push_back({w.node, true});
            work.push_back({nodeleft(w.node), false});
            work.push_back({noderght(w.node), false});
        }
    }
    return std::move(done.back());
}

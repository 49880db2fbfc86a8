#include "term/graph/kinds.h"

#include <unordered_set>
#include <vector>

#include "term/graph/annotate.h"

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The kind a leaf of a bit list's tail gives: the rest of the bits as a
// number text, or the end K.
char tailkind(const Node* rest) {
    char c = nodefirst(rest);
    if (c == 'K') return kindbits;
    if (c == '0') return kinddyad;
    return digit(c) ? kindbits : kindiron;
}

// Data-ness of a pair without annotating a leaf that could be no name a
// definition holds: only a term made of bracket leaves alone is annotated.
// A pair that more than one parent may hold is looked at once, so a value
// built by sharing costs its distinct nodes.
bool pairdata(Node* x) {
    if (nodetagd(x)) return nodevalu(x);
    std::vector<Node*> stack{x};
    std::unordered_set<const Node*> seen;
    while (!stack.empty()) {
        Node* y = stack.back();
        stack.pop_back();
        if (nodetagd(y)) {
            if (!nodevalu(y)) return false;
        } else if (nodegetu(y)) {
            if (nodetext(y)[0] != '[') return false;
        } else if (nodecount(y) <= 1 || seen.insert(y).second) {
            stack.push_back(noderght(y));
            stack.push_back(nodeleft(y));
        }
    }
    nodetags(x);
    return true;
}

}  // namespace

// A leaf's kind is read from its first bytes alone and a pair's data flag
// from its annotation, which every value handed to a builtin already has.
// Nothing here annotates a leaf that is not a bracket text.
char sematype(Term t) {
    Node* x = t.n;
    char c = nodefirst(x);
    if (c == ' ') return kindreal;
    if (c == '(') return kindpost;
    if (nodegetu(x)) {
        if (c == '[') return kindzits;
        if (c == 'K') return kindbits;
        if (!digit(c)) return kindiron;
        if (c == '0') return nodetext(x)[1] == '0' ? kinddyad : kindbits;
        return kindbits;
    }
    if (pairdata(x)) return kindzits;
    Node* h = nodeleft(x);
    if (nodegetu(h) || nodefirst(nodeleft(h)) != 'J') return kindiron;
    char bit = nodefirst(noderght(h));
    if (bit == 'H') return kindbits;
    if (bit != 'K') return kindiron;
    Node* rest = noderght(x);
    if (nodegetu(rest)) return tailkind(rest);
    Node* cell = nodeleft(rest);
    if (nodegetu(cell) || nodefirst(nodeleft(cell)) != 'J') return kindiron;
    char second = nodefirst(noderght(cell));
    if (second == 'H') return kindbits;
    return second == 'K' ? kinddyad : kindiron;
}

#include "term/graph/annotate.h"

#include <array>
#include <cstring>
#include <vector>

#include "term/graph/tables.h"
#include "text/bytes/collation.h"
#include "text/bytes/names.h"

namespace {

int64_t lambdacount(Node* body) {
    int64_t n = 0;
    for (;;) {
        if (nodegetu(body)) break;
        Node* l = nodeleft(body);
        if (nodegetu(l) || !nodewhole(nodeleft(l), '\\')) break;
        n = aritincr(n);
        body = noderght(body);
    }
    return n;
}

void tagsleaf(Node* x) {
    const char* text = nodetext(x);
    char c = text[0];
    if (c == ')' || c == ']') {
        nodeseta(x, 1);
        return;
    }
    if (c == '[') {
        nodesetb(x, 0);
        nodesetw(x, true);
        return;
    }
    if (tagsquick(x)) return;
    bool onebyte = tagsonebyte(x);
    Term leaf(x);
    // A text of two or more bytes is a name only when it begins with a
    // lower-case letter or '_' (nudesane): a number, a real or a byte
    // string, however long, is not copied to learn that it names nothing.
    if (leaf.ulen() > 1 && !alowsane(static_cast<unsigned char>(c))) {
        nodeseta(x, 1);
        return;
    }
    std::string name = leaf.u();
    if (!nudesane(name)) {
        nodeseta(x, 1);
        return;
    }
    Oath& oath = bothoath();
    auto found = oath.find(name);
    if (found != oath.end()) {
        int64_t arity = lambdacount(found->second.n);
        nodeseta(x, arity);
        nodesetw(x, false);
        if (onebyte) tagsknown[static_cast<unsigned char>(c)] = uint8_t(arity + 64);
        return;
    }
    SURE(text[1] == 0, "p.s()[1]==0");
    SURE(leaf.t() >= 'a', "p.t()>='a'");
    SURE(leaf.t() <= 'z', "p.t()<='z'");
    nodeseta(x, nodevarity);
    nodesets(x, uint64_t(1) << (c - 'a'));
}

// The walk's stack, kept from one walk to the next. Annotation serves the
// loader as much as a run, so the stack is annotation's own rather than the
// evaluator's machine's; a walk works above the entries of any walk under
// way and leaves them as they were, so it needs no guard.
std::vector<Node*>& tagsstack() {
    static std::vector<Node*> stack;
    return stack;
}

}  // namespace

uint8_t* tagsknown = nullptr;

// A node leaves the stack only once both its children are annotated; the
// left child is always finished before the right one is started.
void tagswalk(Node* x) {
    if (nodetagd(x)) return;
    if (nodegetu(x)) {
        tagsleaf(x);
        return;
    }
    if (nodetagd(nodeleft(x)) && nodetagd(noderght(x))) {
        tagsmate(x);
        return;
    }
    std::vector<Node*>& stack = tagsstack();
    size_t base = stack.size();
    stack.push_back(x);
    while (stack.size() > base) {
        Node* y = stack.back();
        if (nodetagd(y)) {
            stack.pop_back();
        } else if (nodegetu(y)) {
            stack.pop_back();
            tagsleaf(y);
        } else if (!nodetagd(nodeleft(y))) {
            stack.push_back(nodeleft(y));
        } else if (!nodetagd(noderght(y))) {
            stack.push_back(noderght(y));
        } else {
            stack.pop_back();
            tagsmate(y);
        }
    }
}

void selftags(Term t) { nodetags(t.n); }

int64_t selfarit(Term t) {
    nodetags(t.n);
    return nodearit(t.n);
}

bool selfvalu(Term t) {
    nodetags(t.n);
    return nodevalu(t.n);
}

bool selfwork(Term t) {
    nodetags(t.n);
    return nodework(t.n);
}

uint64_t selfscop(Term t) {
    nodetags(t.n);
    return nodescop(t.n);
}

bool selfsees(Term t, char k) {
    if (k < 'a' || k > 'z') return false;
    return (selfscop(std::move(t)) >> (k - 'a')) & 1;
}

bool selfdone(Term t) {
    nodetags(t.n);
    return nodedone(t.n);
}

bool selfcurt(Term t) {
    nodetags(t.n);
    return nodecurt(t.n);
}

// A leaf ends a spine whatever its text, so it is not annotated here.
bool semavert(Term t) {
    if (t.o()) return true;
    nodetags(t.n);
    return nodevert(t.n);
}

bool shutsane(Term p) { return selfscop(std::move(p)) == 0; }

void shutseal(Term p) { SURE(shutsane(std::move(p)), "shutsane(p)"); }

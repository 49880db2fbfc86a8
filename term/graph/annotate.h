// Term annotation: the arity, free-variable mask, data flag and redex-inside
// flag that every node carries in its header, filled in once on the first
// query that reaches the node and never recomputed. The walk uses an explicit
// work stack, so the depth of a term never reaches the native stack.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "term/graph/term.h"

// Fills in the annotation of x and of every node below it that lacks one.
void tagswalk(Node* x);

// A leaf whose whole text is the one byte c (the text as the handle's byte
// view reads it, so a NUL after c ends it).
inline bool nodewhole(const Node* x, char c) {
    return nodegetu(x) && nodetext(x)[0] == c && (nodesize(x) == 1 || nodetext(x)[1] == 0);
}

// Binder forms: 'u' lambda ((\ x) B), 'i' let ((({ x) Y) B), 'o' other.
constexpr char formlamb = 'u';
constexpr char formlets = 'i';
constexpr char formelse = 'o';
// The same on a raw node; the step loop and substitution ask it at every pair.
inline char nodeform(const Node* x) {
    if (nodegetu(x)) return formelse;
    Node* a = nodeleft(x);
    if (nodegetu(a)) return formelse;
    Node* b = nodeleft(a);
    if (nodewhole(b, '\\')) return formlamb;
    if (nodegetu(b)) return formelse;
    return nodewhole(nodeleft(b), '{') ? formlets : formelse;
}

// Header reads on a raw node. The first three are meaningful on any node;
// the others expect the node to be annotated already (nodetags).
inline bool nodetagd(const Node* x) { return (nodetop(x) & nodetopmask) != 0; }
// Defined below: a new pair over annotated children is annotated inline.
inline void nodetags(Node* x);
inline bool nodevalu(const Node* x) { return (nodetop(x) & nodetopmask) == nodewbyte; }
inline bool nodevert(const Node* x) { return nodegetu(x) || nodevalu(x); }
// Data reports arity 1: it takes exactly one argument, the selector.
inline int64_t nodearit(const Node* x) { return nodevalu(x) ? 1 : nodegeta(x); }
inline bool nodedone(const Node* x) { return !nodework(x) && (nodevalu(x) || nodegeta(x) > 0); }
// The head of a spine: left children down to a leaf or a data node.
inline Node* nodehead(Node* x) {
    while (!nodevert(x)) x = nodeleft(x);
    return x;
}
// The most arguments an application that fires has: its head's arity is
// below that of a variable head.
constexpr size_t argsmax = size_t(nodevarity);

// The lazy letters: a head leaf whose first byte is one of them takes its
// arguments unevaluated.
constexpr const char* curtletters = "ABCDEFHIJKLNQRUTVZX&|";
constexpr std::array<bool, 256> curttable() {
    std::array<bool, 256> table{};
    for (const char* c = curtletters; *c; ++c) table[static_cast<unsigned char>(*c)] = true;
    return table;
}
inline constexpr std::array<bool, 256> curtbyte = curttable();
// True when the spine's head is a leaf whose first byte is a lazy letter.
inline bool nodecurt(Node* x) {
    x = nodehead(x);
    return nodegetu(x) && curtbyte[static_cast<unsigned char>(nodetext(x)[0])];
}

// Writes the top byte (arity + 52 and the flag) and the s field of a pair,
// keeping its count.
inline void tagshead(Node* x, uint64_t top, uint64_t s) {
    x->head = (x->head & nodecntmask) | (s << nodesshift) | (top << nodeashift);
}

// Annotates a new pair whose two children are annotated already: what
// tagswalk would write for it when it first reached it. Inline, since every
// pair a substitution rebuilds passes here.
inline void tagsmate(Node* x) {
    Node* l = nodeleft(x);
    Node* r = noderght(x);
    bool ldata = nodevalu(l);
    if (ldata && nodevalu(r)) {
        uint64_t ls = nodegets(l), rs = nodegets(r);
        uint64_t size = (ls >= 2 && rs >= 2 && ls + rs < (uint64_t(1) << 26)) ? ls + rs : 0;
        tagshead(x, nodewbyte, size);
        return;
    }
    int64_t arity = ldata ? 0 : aritdecr(nodegeta(l));
    uint64_t top = uint64_t(arity + nodeabias);
    uint64_t lmask = nodescop(l), rmask = nodescop(r);
    if (!nodegetu(l)) {
        Node* ll = nodeleft(l);
        if (nodefirst(ll) == '\\') {
            tagshead(x, top, rmask & ~lmask);
            return;
        }
    }
    if (nodework(l) || nodework(r) || nodearit(r) < 1) top |= nodewbyte;
    uint64_t mask = lmask | rmask;
    if (!nodegetu(l)) {
        Node* ll = nodeleft(l);
        if (nodefirst(ll) == '{') {
            mask = rmask;
        } else if (!nodegetu(ll) && nodefirst(nodeleft(ll)) == '{') {
            mask = lmask | (rmask & ~nodescop(noderght(ll)));
        }
    }
    tagshead(x, top, mask);
}

// The pair of l and r, taking over one reference the caller holds on each;
// a pair whose parts are both annotated gets its own annotation now, sparing
// the walk that would come for it.
inline Node* matetags(Node* l, Node* r) {
    bool tagd = nodetagd(l) && nodetagd(r);
    Node* p = nodetake(l, r);
    if (tagd) tagsmate(p);
    return p;
}

// The ways to make a pair, and when to use each:
//  - selfmate(l, r) (term/graph/term.h): of two handles, which it takes
//    over; the pair is not annotated until a query reaches it. The way for
//    all code that holds Terms (Term::apply and selfctwo to selfcfiv build
//    on it).
//  - nodepair(l, r) (term/graph/node.h): of two raw nodes the caller keeps,
//    adding a reference to each; the pair starts with count 0, for a handle
//    to take (Term(p)).
//  - nodetake(l, r) (term/graph/node.h): of two raw nodes whose references
//    the caller hands over; count 1, no count changes on the children. The
//    way for the evaluator's hot paths, which hold raw nodes.
//  - matetags(l, r) (here): nodetake, and the pair annotated at once when
//    both parts are: for walks that build pairs over annotated parts (the
//    substitution's builder).
//  - tagsmate(p) (here) makes no pair: it annotates a new pair whose parts
//    are annotated, as the annotation walk would, and is what matetags and
//    the replays call.

// While a run of the evaluator is open, the arities of the one-byte
// definition names found so far (0 when not yet found, else arity + 64);
// null between runs. The evaluator's machine (term/eval/machine) owns the
// table and points here while it is open: definitions are neither added
// nor removed while a run is under way, so what is found stays true until
// the outermost run closes, and the next one starts afresh.
extern uint8_t* tagsknown;

// A leaf of one byte, as the handle's byte view reads it, while a run is
// open: its arity can be remembered.
inline bool tagsonebyte(const Node* x) {
    const char* text = nodetext(x);
    return tagsknown && text[0] != 0 && (nodesize(x) == 1 || text[1] == 0);
}

// The leaves annotated without a lookup: a number (which names nothing) and
// a one-byte name whose arity this evaluation has found. True when x was one.
inline bool tagsquick(Node* x) {
    char c = nodetext(x)[0];
    if (c >= '0' && c <= '9') {
        nodeseta(x, 1);
        return true;
    }
    if (tagsonebyte(x)) {
        uint8_t a = tagsknown[static_cast<unsigned char>(c)];
        if (a != 0) {
            nodeseta(x, int64_t(a) - 64);
            nodesetw(x, false);
            return true;
        }
    }
    return false;
}

inline void nodetags(Node* x) {
    if (nodetagd(x)) return;
    if (nodegetu(x)) {
        if (!tagsquick(x)) tagswalk(x);
        return;
    }
    if (!nodegetu(x) && nodetagd(nodeleft(x)) && nodetagd(noderght(x))) {
        tagsmate(x);
        return;
    }
    tagswalk(x);
}

void selftags(Term t);
int64_t selfarit(Term t);
bool selfvalu(Term t);
bool selfwork(Term t);
uint64_t selfscop(Term t);
bool selfsees(Term t, char k);
bool selfdone(Term t);
bool selfcurt(Term t);
bool semavert(Term t);

// The closed-term test: no variable is free in the term.
bool shutsane(Term p);
void shutseal(Term p);

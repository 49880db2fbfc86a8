// The node handle. A Term owns exactly one reference to a node that is
// never null while the handle is live; copying adds a reference and
// destruction drops one. Only a handle that was moved from holds null, and
// such a handle may only be destroyed or assigned to.
#pragma once

#include <cstring>
#include <string>
#include <utility>

#include "term/graph/node.h"

class Term {
public:
    Node* n;

    Term() : n(nodeleaf("")) { nodeincr(n); }
    Term(const Term& x) : n(x.n) { nodeincr(n); }
    // Takes over a reference the caller holds on x; give() hands the
    // handle's reference to the caller and leaves the handle moved from.
    enum class Owned { take };
    Term(Node* x, Owned) : n(x) {}
    Node* give() {
        Node* x = n;
        n = nullptr;
        return x;
    }
    Term(Term&& x) noexcept : n(x.n) { x.n = nullptr; }
    explicit Term(Node* x) : n(x) {
        SURE(x != nullptr, "_");
        nodeincr(n);
    }
    Term(const char* text) : n(nullptr) {
        SURE(text != nullptr, "u");
        n = nodeleaf(text);
        nodeincr(n);
    }
    Term(std::string text) : n(nodelstr(std::move(text))) { nodeincr(n); }
    ~Term() {
        if (n) nodedecr(n);
    }

    Term& operator=(const Term& x) {
        SURE(n != nullptr || this == &x, "q.n");
        SURE(x.n != nullptr, "r.n");
        if (n != x.n) {
            nodeincr(x.n);
            if (n) nodedecr(n);
            n = x.n;
        }
        return *this;
    }
    Term& operator=(Term&& x) noexcept {
        if (this != &x) {
            Node* old = n;
            n = x.n;
            x.n = nullptr;
            if (old) nodedecr(old);
        }
        return *this;
    }

    bool operator==(const Term& x) const { return n == x.n; }
    bool operator!=(const Term& x) const { return n != x.n; }
    bool operator<(const Term& x) const { return n < x.n; }

    Term apply(const Term& x) const;
    Term apply(Term&& x) const;
    Term operator()(const Term& a) const { return apply(a); }
    Term operator()(const Term& a, const Term& b) const { return apply(a).apply(b); }
    Term operator()(const Term& a, const Term& b, const Term& c) const { return apply(a).apply(b).apply(c); }
    Term operator()(const Term& a, const Term& b, const Term& c, const Term& d) const {
        return apply(a).apply(b).apply(c).apply(d);
    }

    bool o() const { return nodegetu(n); }
    bool p() const { return !nodegetu(n); }
    Term q() const {
        SURE(!nodegetu(n), "!nodegetu(n)");
        return Term(nodeleft(n));
    }
    Term r() const {
        SURE(!nodegetu(n), "!nodegetu(n)");
        return Term(noderght(n));
    }
    const char* s() const { return nodegetu(n) ? nodetext(n) : ""; }
    char t() const { return nodegetu(n) ? nodetext(n)[0] : 0; }
    std::string u() const;
    // The byte count of what u() returns, without copying the text.
    size_t ulen() const;
};

// The text of a leaf as u() gives it, empty for a pair, on a raw node.
std::string nodeword(Node* x);
// The byte count of a leaf's text as u() reads it (0 for a pair), on a raw node.
size_t nodeulen(Node* x);

Term selfleaf(const char* text);
Term selflstr(std::string text);
// The pair of l and r, taking over their references (the other ways to make
// a pair, and when to use each: term/graph/annotate.h).
inline Term selfmate(Term l, Term r) { return Term(nodetake(l.give(), r.give()), Term::Owned::take); }
Term cordnode(std::string text);

// The evaluator's whole working state as terms: a state is the pair
// (continuation expression); a continuation is the leaf I (nothing left to
// do) or a frame ((B rest) payload), whose payload is (T a) for an argument
// still to be applied or a term h still to be applied to the value. Frames
// share the rest of the continuation, so no push or pop copies it.
#pragma once

#include <cstdint>
#include <vector>

#include "term/graph/term.h"

// The frame leaves. Each is one process-wide leaf: frames are built on
// every evaluation step, and a shared leaf costs no allocation.
const Term& kontvoid();  // I
const Term& kontbind();  // B
const Term& kontswap();  // T
const Term& kontlamb();  // the backslash of a let's lambda

inline Term statmake(Term k, Term e) { return selfmate(std::move(k), std::move(e)); }
inline Term statinit(Term e) { return statmake(kontvoid(), std::move(e)); }
inline Term statkont(const Term& state) { return state.q(); }
inline Term statexpr(const Term& state) { return state.r(); }

// The recognitions read first bytes only. They work on raw nodes, so that
// the step loop calls them as they are; the handle forms read the same nodes.
inline bool kontnone(const Node* k) { return nodefirst(k) == 'I'; }
inline bool kontfram(const Node* k) {
    return !nodegetu(k) && !nodegetu(nodeleft(k)) && nodefirst(nodeleft(nodeleft(k))) == 'B';
}
// An argument frame: its payload is a pair whose left child begins with T.
// Its B is not examined; its left child is a pair, so it has a rest.
inline bool kontargf(const Node* k) {
    return !nodegetu(k) && !nodegetu(noderght(k)) && nodefirst(nodeleft(noderght(k))) == 'T' &&
           !nodegetu(nodeleft(k));
}
// The rest of the continuation under the frame on top of k.
inline Node* kontrest(const Node* k) { return noderght(nodeleft(k)); }
inline bool kontnone(const Term& k) { return kontnone(k.n); }
inline bool kontfram(const Term& k) { return kontfram(k.n); }
inline bool kontargf(const Term& k) { return kontargf(k.n); }

// ((B k) (T a)): a waits to be applied to the value.
inline Term kontargu(Term k, Term a) {
    return selfmate(selfmate(kontbind(), std::move(k)), selfmate(kontswap(), std::move(a)));
}
// ((B k) h): h waits to be applied to the value.
inline Term kontfunc(Term k, Term h) { return selfmate(selfmate(kontbind(), std::move(k)), std::move(h)); }
// A let's frame: the lambda ((\ x) body) waits for the value of the bound
// term, so that the value comes back as a beta redex.
inline void kontlets(Term& k, Term x, Term body) {
    k = kontfunc(std::move(k), selfmate(selfmate(kontlamb(), std::move(x)), std::move(body)));
}

// Hands the value e to the frame ((B k') x) on top of k: k becomes k' and e
// becomes (x e). Anything else on top is a fault of the evaluator.
inline void kontpops(Term& k, Term& e) {
    Node* kn = k.n;
    SURE(!nodegetu(kn), "q.p()");
    Node* kl = nodeleft(kn);
    SURE(!nodegetu(kl), "q.q().p()");
    SURE(nodefirst(nodeleft(kl)) == 'B', "q.q().q().t()=='B'");
    Term rest(noderght(kl));
    e = selfmate(Term(noderght(kn)), std::move(e));
    k = std::move(rest);
}
// Takes the argument a of the argument frame ((B k') (T a)) on top of k, as
// kontargf recognises it, into e unevaluated: e becomes (e a), k becomes k'.
inline void konttake(Term& k, Term& e) {
    Node* kn = k.n;
    Term rest(kontrest(kn));
    e = selfmate(std::move(e), Term(noderght(noderght(kn))));
    k = std::move(rest);
}

// The continuation as the step loop keeps it: the frames it pushes sit on a
// native stack above the continuation term it was handed, which is read with
// the term forms above once the stack is empty. A native frame holds one
// reference to its payload, as the frame pair would: an argument frame holds
// the argument a itself (its (T a) pair is built only if it is ever popped),
// a function frame the term h. Every query answers what the same query would
// answer on the frames built as terms, so a function frame whose h is a pair
// with a T leaf on its left counts as an argument frame, as kontargf reads
// it. term() builds those frames as terms.
class Kont {
public:
    explicit Kont(Term base) : base(std::move(base)) {}
    Kont(const Kont&) = delete;
    Kont& operator=(const Kont&) = delete;
    ~Kont() { drop(); }

    bool none() const { return frames.empty() && kontnone(base.n); }
    // How many frames the native stack holds.
    size_t depth() const { return frames.size(); }
    // a waits to be applied to the value; the frame takes over a reference.
    void argu(Node* a) { frames.push_back(reinterpret_cast<uintptr_t>(a) | argbit); }
    // h waits to be applied to the value; the frame takes over a reference.
    void func(Node* h) { frames.push_back(reinterpret_cast<uintptr_t>(h)); }
    void argu(Term a) { argu(a.give()); }
    void func(Term h) { func(h.give()); }
    // A let's frame, as kontlets builds it.
    void lets(Term x, Term body) {
        func(selfmate(selfmate(kontlamb(), std::move(x)), std::move(body)));
    }
    // An argument frame on top, as kontargf reads it, and one that kontpops
    // would accept (its B read).
    bool argf() const {
        if (frames.empty()) return kontargf(base.n) && nodefirst(nodeleft(nodeleft(base.n))) == 'B';
        return framargf(frames.back());
    }
    // How many argument frames stand on top, up to n.
    int64_t wait(int64_t n) const {
        int64_t i = 0;
        for (size_t j = frames.size(); i < n && j > 0; --j, ++i)
            if (!framargf(frames[j - 1])) return i;
        for (Node* k = base.n; i < n && kontargf(k); k = kontrest(k)) ++i;
        return i;
    }
    // kontpops: the value e goes to the frame on top.
    void pops(Term& e) {
        if (frames.empty()) return kontpops(base, e);
        uintptr_t f = frames.back();
        frames.pop_back();
        Node* p = framnode(f);
        Term h(p, Term::Owned::take);
        if (f & argbit) e = selfmate(selfmate(kontswap(), std::move(h)), std::move(e));
        else e = selfmate(std::move(h), std::move(e));
    }
    // konttake on the argument frame on top, native or a term: e becomes (e a)
    // with its argument a as it is, the frame's reference going into the pair;
    // the frame is gone.
    void argapply(Term& e) { e = selfmate(std::move(e), Term(argpop(), Term::Owned::take)); }
    // The term of the native function frame on top, borrowed: the frame keeps
    // its reference and stays. Null when no native frame is left or the top
    // one is an argument frame.
    Node* funcpeek() const {
        if (frames.empty() || (frames.back() & argbit)) return nullptr;
        return framnode(frames.back());
    }
    // Takes the native frame on top off (of either kind), and hands its
    // reference to the caller.
    Node* funcpop() {
        Node* p = framnode(frames.back());
        frames.pop_back();
        return p;
    }
    // The argument of the native argument frame i frames under the native
    // frame on top (1 is right under it), borrowed; null when that frame is
    // no native argument frame. (A function frame whose term merely reads as
    // an argument frame does not count.)
    Node* argat(size_t i) const {
        size_t n = frames.size();
        if (n < i + 1 || !(frames[n - 1 - i] & argbit)) return nullptr;
        return framnode(frames[n - 1 - i]);
    }
    // The argument of the native frame on top, an argument frame or one that
    // reads as one, borrowed: the frame keeps its reference and stays.
    Node* argpeek() const {
        uintptr_t f = frames.back();
        Node* p = framnode(f);
        return (f & argbit) ? p : noderght(p);
    }
    // The argument of the argument frame on top, native or a term, as
    // argapply would apply it, with a reference for the caller; the frame is
    // gone.
    Node* argpop() {
        if (frames.empty()) {
            // As konttake reads the frame ((B k') (T a)).
            Node* a = noderght(noderght(base.n));
            nodeincr(a);
            base = Term(kontrest(base.n));
            return a;
        }
        uintptr_t f = frames.back();
        frames.pop_back();
        Node* p = framnode(f);
        if (f & argbit) return p;
        Node* a = noderght(p);
        nodeincr(a);
        nodedecr(p);
        return a;
    }
    // Nothing left to do: the continuation becomes I.
    void clear() {
        drop();
        base = kontvoid();
    }
    // The whole continuation as a term.
    Term term() {
        Term k = base;
        for (uintptr_t f : frames) {
            Term p(framnode(f));
            k = (f & argbit) ? kontargu(std::move(k), std::move(p)) : kontfunc(std::move(k), std::move(p));
        }
        drop();
        base = kontvoid();
        return k;
    }

private:
    static constexpr uintptr_t argbit = 1;
    static Node* framnode(uintptr_t f) { return reinterpret_cast<Node*>(f & ~argbit); }
    static bool framargf(uintptr_t f) {
        if (f & argbit) return true;
        Node* h = framnode(f);
        return !nodegetu(h) && nodefirst(nodeleft(h)) == 'T';
    }
    void drop() {
        while (!frames.empty()) {
            Node* p = framnode(frames.back());
            frames.pop_back();
            nodedecr(p);
        }
    }

    std::vector<uintptr_t> frames;
    Term base;
};

// One step on the two halves of a state, the state pair itself released first
// so that the step sees the counts it would see inside the loop.
template <class Step>
Term statstep(Term state, Step step) {
    Kont k(state.q());
    Term e = state.r();
    state = Term(kontvoid());
    step(k, e);
    return statmake(k.term(), std::move(e));
}

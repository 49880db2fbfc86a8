// The evaluator's whole working state as terms: a state is the pair
// (continuation expression); a continuation is the leaf I (nothing left to
// do) or a frame ((B rest) payload), whose payload is (T a) for an argument
// still to be applied or a term h still to be applied to the value. Frames
// share the rest of the continuation, so no push or pop copies it.
#pragma once

#include "term/term.h"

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

// One step on the two halves of a state, the state pair itself released first
// so that the step sees the counts it would see inside the loop.
template <class Step>
Term statstep(Term state, Step step) {
    Term k = state.q();
    Term e = state.r();
    state = Term(kontvoid());
    step(k, e);
    return statmake(std::move(k), std::move(e));
}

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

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

// The recognitions read first bytes only.
inline bool kontnone(const Term& k) { return k.t() == 'I'; }
inline bool kontfram(const Term& k) { return k.p() && k.q().p() && k.q().q().t() == 'B'; }
// An argument frame: its payload is a pair whose left child begins with T.
inline bool kontargf(const Term& k) { return k.p() && k.r().p() && k.r().q().t() == 'T'; }

// ((B k) (T a)): a waits to be applied to the value.
inline Term kontargu(Term k, Term a) {
    return selfmate(selfmate(kontbind(), std::move(k)), selfmate(kontswap(), std::move(a)));
}
// ((B k) h): h waits to be applied to the value.
inline Term kontfunc(Term k, Term h) { return selfmate(selfmate(kontbind(), std::move(k)), std::move(h)); }
// The frame's payload applied to v, under the rest of the continuation.
Term kontpops(Term k, Term v);

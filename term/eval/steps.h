// The plain step and the step loop, shared by the evaluator (term/eval/eval),
// which runs the loop on plain steps, and the shortcuts (term/eval/shortcuts),
// which run it with their dispatcher asked before each plain step; the
// loop is written once, and each instantiation inlines its dispatcher.
#pragma once

#include <cstdint>

#include "term/eval/machine.h"
#include "term/eval/rules.h"
#include "term/eval/state.h"
#include "term/graph/annotate.h"

namespace steps {

// Splits the pair e into its two children, each with a reference of its own:
// when e is the pair's only holder, the pair's references move over and no
// count changes.
inline void evalsplit(Term& e, Node*& l, Node*& r) {
    Node* x = e.give();
    l = nodeleft(x);
    r = noderght(x);
    x->head -= 1;
    if (nodecount(x) == 0) {
        nodedrop(x);
        return;
    }
    nodeincr(l);
    nodeincr(r);
}

// Evaluates the function part first; its argument waits in a frame.
inline void evalargu(Kont& k, Term& e) {
    Node *l, *r;
    evalsplit(e, l, r);
    k.argu(r);
    e.n = l;
}

// Evaluates the argument first; the function part waits in a frame.
inline void evalfunc(Kont& k, Term& e) {
    Node *l, *r;
    evalsplit(e, l, r);
    k.func(l);
    e.n = r;
}

// One step on an annotated e that is no value yet.
[[gnu::always_inline]] inline void evalwork(Kont& k, Term& e) {
    Node* x = e.n;
    int64_t n = nodegeta(x);
    if (n < 0) {
        evalargu(k, e);
        return;
    }
    if (n == 0) {
        if (!nodework(x) || nodecurt(x)) {
            evalrule(k, e);
            return;
        }
        if (nodeform(x) == formlets) {
            // ((({ v) y) body): the let rule decides.
            Node* l = nodeleft(x);
            Node* args[3] = {noderght(nodeleft(l)), noderght(l), noderght(x)};
            rulelets(k, e, args);
            return;
        }
        if (nodework(nodeleft(x))) {
            evalargu(k, e);
            return;
        }
        evalfunc(k, e);
        return;
    }
    // A lazy head takes the arguments waiting in frames as they are.
    if (nodecurt(x) && k.wait(n) == n) {
        for (int64_t i = 0; i < n; ++i) k.argapply(e);
        evalrule(k, e);
        return;
    }
    nodetags(nodeleft(x));
    if (nodedone(nodeleft(x))) evalfunc(k, e);
    else evalargu(k, e);
}

[[gnu::always_inline]] inline void evalturn(Kont& k, Term& e) {
    nodetags(e.n);
    if (nodedone(e.n)) k.pops(e);
    else evalwork(k, e);
}


// Steps the state until its continuation is empty and its expression done,
// asking fast(k, e) before each plain step whether it takes the step (and
// maybe more) itself. Work asked of the loop since the last step (the
// handlers of signals) runs between two steps; the fuzzing build's fuel
// ends every run once it is spent.
template <class Fast>
Term steploop(Term state, Fast fast) {
    Kont k(state.q());
    Term e = state.r();
    state = Term(kontvoid());
    for (;;) {
        if (mach.pend) {
            mach.pend = 0;
            mach.drain();
        }
#ifdef ZORV_FUZZING
        if (--mach.fuel < 0) return Term("Z");
#endif
        nodetags(e.n);
        if (nodedone(e.n) && k.none()) return e;
        if (fast(k, e)) continue;
        evalturn(k, e);
    }
}

}  // namespace steps

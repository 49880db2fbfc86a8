#include "term/eval.h"

#include "load/signals.h"
#include "term/annotate.h"
#include "term/build.h"
#include "term/rules.h"
#include "term/state.h"

namespace {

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
            Node* l = nodeleft(x);
            Node* y = noderght(l);
            if (nodedone(y)) {
                evalrule(k, e);
                return;
            }
            k.lets(Term(noderght(nodeleft(l))), Term(noderght(x)));
            e = Term(y);
            return;
        }
        if (nodework(nodeleft(x))) {
            evalargu(k, e);
            return;
        }
        // The argument's own step would come next: a wrapper on values
        // answers at once.
        evalfunc(k, e);
        if (k.looping) evalwrap(e);
        return;
    }
    // A lazy head takes the arguments waiting in frames as they are.
    if (nodecurt(x) && k.wait(n) == n) {
        for (int64_t i = 0; i < n; ++i) k.take(e);
        evalrule(k, e);
        return;
    }
    nodetags(nodeleft(x));
    if (nodedone(nodeleft(x))) evalfunc(k, e);
    else evalargu(k, e);
}

void evalturn(Kont& k, Term& e) {
    nodetags(e.n);
    if (nodedone(e.n)) k.pops(e);
    else evalwork(k, e);
}

}  // namespace

#ifdef ZORV_FUZZING
int64_t evalfuel = 0;
#endif

Term evalnode(Term e) {
    evaldeep(1);
    Term out = evalloop(statinit(std::move(e)));
    evaldeep(-1);
    return out;
}

// Signal handlers recorded since the last step run between two steps, each
// through an evaluation of its own.
Term evalloop(Term state) {
    struct Open {
        Open() { tagsopen(); }
        ~Open() { tagsshut(); }
    } open;
    evalmemo();
    Kont k(state.q());
    k.looping = true;
    Term e = state.r();
    state = Term(kontvoid());
    for (;;) {
        if (bothsigpend) bothsigdrain(evalnode);
#ifdef ZORV_FUZZING
        if (--evalfuel < 0) return Term("Z");
#endif
        nodetags(e.n);
        if (nodedone(e.n)) {
            if (k.none()) return e;
            // ((T a) v), the popped frame, would become (v a) by T's rule.
            if (evalswap && k.argf()) {
                if (evalpick(k, e) || evaltake(k, e)) continue;
                k.take(e);
                continue;
            }
            if (evalcall(k, e)) continue;
            k.pops(e);
            continue;
        }
        evalwork(k, e);
    }
}

Term evalstep(Term state) {
    evalmemo();
    return statstep(std::move(state), evalturn);
}

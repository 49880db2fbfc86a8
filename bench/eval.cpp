// Evaluator throughput: reduces combinator terms with a known number of
// steps and prints steps per second. The combinators are entered into the
// definitions table as the prelude writes them; no builtin is involved.
#include <chrono>
#include <cstdio>
#include <string>

#include "term/eval/eval.h"
#include "term/eval/state.h"
#include "term/graph/annotate.h"
#include "term/graph/shapes.h"
#include "term/graph/tables.h"

namespace {

Term leaf(const char* text) { return Term(text); }

Term lam(char x, Term body) { return selfcthr(leaf("\\"), Term(std::string(1, x)), std::move(body)); }

Term var(char x) { return Term(std::string(1, x)); }

void define(const char* name, Term body) { bothoath()[name] = std::move(body); }

void prelude() {
    define("\\", lam('a', lam('b', lam('c', leaf("Z")))));
    define("{", lam('a', lam('b', lam('c', leaf("Z")))));
    define("I", lam('a', var('a')));
    define("K", lam('a', lam('b', var('a'))));
    define("B", lam('a', lam('b', lam('c', selfctwo(var('a'), selfctwo(var('b'), var('c')))))));
    define("T", lam('a', lam('b', selfctwo(var('b'), var('a')))));
    define("S", lam('a', lam('b', lam('c', selfctwo(selfctwo(var('a'), var('c')), selfctwo(var('b'), var('c')))))));
    define("Z", lam('a', lam('b', selfctwo(leaf("Z"), var('a')))));
    // An identity that is no lazy head: its argument is evaluated first.
    define("w", lam('a', var('a')));
}

// The Church numeral n: (S B) applied n times to (K I).
Term church(int n) {
    Term t = selfctwo(leaf("K"), leaf("I"));
    for (int i = 0; i < n; ++i) t = selfctwo(selfctwo(leaf("S"), leaf("B")), std::move(t));
    return t;
}

long long countsteps(Term e) {
    Term state = statinit(std::move(e));
    long long steps = 0;
    for (;;) {
        Term k = statkont(state);
        Term x = statexpr(state);
        if (kontnone(k) && selfdone(x)) return steps;
        state = evalstep(std::move(state));
        ++steps;
    }
}

void run(const char* name, Term (*make)(), int reps) {
    long long steps = countsteps(make());
    double best = 1e100;
    for (int i = 0; i < reps; ++i) {
        Term e = make();
        auto start = std::chrono::steady_clock::now();
        Term v = evalnode(std::move(e));
        v = Term(leaf("I"));  // the result's release counts as part of the run
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds < best) best = seconds;
    }
    std::printf("%-8s %12lld steps %9.3f s %8.2f Msteps/s\n", name, steps, best, double(steps) / best / 1e6);
}

// 10^6 applications of w, made and unwound by a Church numeral.
Term church() { return selfctwo(selfctwo(selfctwo(church(6), church(10)), leaf("w")), leaf("[x]")); }

// A term a million w deep: a continuation a million frames deep.
Term deep() {
    Term t = leaf("[x]");
    for (int i = 0; i < 1000000; ++i) t = selfctwo(leaf("w"), std::move(t));
    return t;
}

}  // namespace

int main() {
    prelude();
    run("church", church, 10);
    run("deep", deep, 10);
    return 0;
}

// Test-only builtins for the evaluator's tests: each is a row of the
// builtin table with its placeholder definition, as loading enters them.
#pragma once

#include <string>
#include <vector>

#include "builtins/table.h"
#include "fixture.h"
#include "term/graph/annotate.h"

namespace evalfix {

inline std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

inline int& ticks() {
    static int n = 0;
    return n;
}

// The reference count of each argument, as the builtin sees it once it
// holds its own handle.
inline std::vector<uint64_t>& counts() {
    static std::vector<uint64_t> log;
    return log;
}

// succ n: n + 1 for a decimal leaf of a natural.
inline Term succ(Term app) {
    Term n = app.r();
    counts().push_back(nodecount(n.n));
    calls().push_back("succ " + n.u());
    return Term(std::to_string(std::stoll(n.u()) + 1));
}

// tick: the number of calls so far.
inline Term tick(Term) {
    calls().push_back("tick");
    return Term(std::to_string(++ticks()));
}

// logs x: records x's text and gives x back.
inline Term logs(Term app) {
    Term x = app.r();
    calls().push_back("logs " + x.u());
    return x;
}

// both a b: records both argument texts and counts, and gives b.
inline Term both(Term app) {
    Term a = app.q().r();
    Term b = app.r();
    counts().push_back(nodecount(a.n));
    counts().push_back(nodecount(b.n));
    calls().push_back("both " + a.u() + " " + b.u());
    return b;
}

inline void builtin(const std::string& name, uint8_t arity, BuiltinFn code) {
    regstabl()[name] = BuiltinEntry{arity, code};
    fixture::define(name, std::string("abcdefg").substr(0, arity), "Z");
}

class Eval : public fixture::Prelude {
protected:
    void SetUp() override {
        fixture::Prelude::SetUp();
        calls().clear();
        counts().clear();
        ticks() = 0;
        builtin("succ", 1, succ);
        builtin("tick", 0, tick);
        builtin("logs", 1, logs);
        builtin("both", 2, both);
        fixture::define("w", "a", "a");  // an identity that is no lazy head
    }
    void TearDown() override {
        for (const char* name : {"succ", "tick", "logs", "both"}) regstabl().erase(name);
        fixture::Prelude::TearDown();
    }
};

}  // namespace evalfix

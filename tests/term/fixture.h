// Test-only term builder; the prelude the term tests run on is the
// interpreter's own (load/prelude.h). mk() reads a small notation: blanks
// separate arguments applied left to right; inside one blank-free chunk the
// atoms apply left to right and "x(a,b)" applies the chunk so far to each
// argument; "(...)" at the start of a chunk groups. Atoms: a run of
// lower-case letters or '_' is one leaf, a run of digits one leaf, a
// bracket text "[...]" one leaf, any other byte a one-byte leaf. So
// "(\ a)(a a)" is the lambda ((\ a) (a a)) and "({ a)(K,a)" the let
// ((({ a) K) a).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "load/prelude.h"
#include "term/graph/shapes.h"
#include "term/graph/tables.h"
#include "term/graph/term.h"

namespace fixture {

inline Term mkexpr(const std::string& s, size_t& i);

inline Term mkatom(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t start = i;
    if ((c >= 'a' && c <= 'z') || c == '_') {
        while (i < s.size() && ((s[i] >= 'a' && s[i] <= 'z') || s[i] == '_')) ++i;
    } else if (c >= '0' && c <= '9') {
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    } else if (c == '[') {
        int depth = 0;
        do {
            if (s[i] == '[') ++depth;
            if (s[i] == ']') --depth;
            ++i;
        } while (depth > 0 && i < s.size());
    } else {
        ++i;
    }
    return Term(s.substr(start, i - start));
}

// One blank-free chunk.
inline Term mkchunk(const std::string& s, size_t& i) {
    Term acc;
    bool have = false;
    while (i < s.size() && s[i] != ' ' && s[i] != ')' && s[i] != ',') {
        if (s[i] == '(') {
            ++i;
            if (!have) {
                acc = mkexpr(s, i);
                have = true;
            } else {
                for (;;) {
                    acc = selfmate(acc, mkexpr(s, i));
                    if (s[i] != ',') break;
                    ++i;
                }
            }
            ++i;  // ')'
            continue;
        }
        Term atom = mkatom(s, i);
        acc = have ? selfmate(acc, atom) : atom;
        have = true;
    }
    return acc;
}

inline Term mkexpr(const std::string& s, size_t& i) {
    Term acc = mkchunk(s, i);
    while (i < s.size() && s[i] == ' ') {
        while (i < s.size() && s[i] == ' ') ++i;
        acc = selfmate(acc, mkchunk(s, i));
    }
    return acc;
}

inline Term mk(const std::string& s) {
    size_t i = 0;
    return mkexpr(s, i);
}

// A readable text of a small term: leaves as they are, a left spine flat
// in one pair of parentheses.
inline std::string show(const Term& t) {
    if (t.o()) return t.u();
    std::string l = show(t.q());
    std::string r = show(t.r());
    if (t.q().o()) return "(" + l + " " + r + ")";
    l.pop_back();
    return l + " " + r + ")";
}

// ((\ x) body), with a fresh backslash leaf.
inline Term lam(char x, Term body) { return selfmate(selfmate(Term("\\"), Term(std::string(1, x))), body); }

// Stores a definition with its parameters as leading lambdas.
inline void define(const std::string& name, const std::string& params, const std::string& body) {
    Term t = mk(body);
    for (size_t k = params.size(); k-- > 0;) t = lam(params[k], t);
    bothoath()[name] = t;
    bothbike().erase(name);
}

// The interpreter's own prelude, as loading enters it, over empty tables.
inline void prelude() {
    bothsyms().clear();
    loadinit();
}

// Fresh tables with the prelude, for every test of a suite.
class Prelude : public ::testing::Test {
protected:
    void SetUp() override { prelude(); }
    void TearDown() override {
        bothoath().clear();
        bothbike().clear();
        bothsyms().clear();
    }
};

// Terms depth nodes deep along either side, for the walks that must not
// reach the native stack: (a (a ... a)), the same with K for every a, and
// ((... a) a) a.
struct Deep {
    Term right, rightk, left;
};
inline Deep deepterms(int depth) {
    Deep d{Term("a"), Term("K"), Term("a")};
    for (int i = 0; i < depth; ++i) {
        d.right = selfmate(Term("a"), d.right);
        d.rightk = selfmate(Term("K"), d.rightk);
        d.left = selfmate(d.left, Term("a"));
    }
    return d;
}

}  // namespace fixture

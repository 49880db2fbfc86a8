#include "term/graph/annotate.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "term/eval/eval.h"
#include "term/graph/shapes.h"
#include "term/graph/tables.h"
#include "tests/term/fixture.h"

namespace {

using fixture::lam;
using fixture::mk;
using fixture::show;

class Annotate : public fixture::Prelude {};

struct Case {
    const char* text;
    int64_t arity;
    uint64_t mask;
    bool data;
    bool work;
    bool done;
};

TEST_F(Annotate, SummaryOfEachShape) {
    const Case cases[] = {
        {"a", 11, 1, false, false, true},
        {"x", 11, 1u << 23, false, false, true},
        {"z", 11, 1u << 25, false, false, true},
        {"K", 2, 0, false, false, true},
        {"(\\ a)(a)", 1, 0, false, false, true},
        {"(\\ a)(b)", 1, 2, false, false, true},
        {"(\\ a)((\\ b)(a b))", 1, 0, false, false, true},
        {"(\\ a)(a) K", 0, 0, false, false, false},
        {"K((\\ a)(a)) K", 0, 0, false, false, false},
        {"K(I K)", 1, 0, false, true, false},
        // A lambda never carries the flag, whatever its body holds.
        {"(\\ a)(I a)", 1, 0, false, false, true},
        {"({ a)(b,a)", 0, 2, false, false, false},
        {"({ a)(a)", 1, 1, false, false, true},
        {"({ a)(b,a c)", 0, 2 | 4, false, false, false},
        {"({ a)(a,c)", 0, 1 | 4, false, false, false},
        {"a K K K", 11, 1, false, false, true},
        {"a(I K)", 11, 1, false, true, false},
        {"[ab] K", 0, 0, false, false, false},
        {"K a b c", -1, 1 | 2 | 4, false, false, false},
        {"I K a", -1, 1, false, false, false},
        {"I(I K) K", -1, 0, false, true, false},
        {"S K K", 1, 0, false, false, true},
        {"S K", 2, 0, false, false, true},
        {"S", 3, 0, false, false, true},
        {"123", 1, 0, false, false, true},
        {"05", 1, 0, false, false, true},
        {"[ab]", 1, 0, true, false, true},
        {"[ab] [c]", 1, 0, true, false, true},
    };
    for (const Case& c : cases) {
        Term t = mk(c.text);
        EXPECT_EQ(selfarit(t), c.arity) << c.text;
        EXPECT_EQ(selfscop(t), c.mask) << c.text;
        EXPECT_EQ(selfvalu(t), c.data) << c.text;
        EXPECT_EQ(selfwork(t), c.work) << c.text;
        EXPECT_EQ(selfdone(t), c.done) << c.text;
        EXPECT_EQ(shutsane(t), c.mask == 0) << c.text;
    }
}

TEST_F(Annotate, LeavesThatAreNoNames) {
    const std::string texts[] = {"", std::string(" \0\0\0\0\0\0\0\0", 9), "(3)abc", ")x", "]x", "Kx", "ab1"};
    for (const std::string& text : texts) {
        Term t(text);
        EXPECT_EQ(selfarit(t), 1) << text;
        EXPECT_EQ(selfscop(t), 0u) << text;
        EXPECT_TRUE(selfdone(t)) << text;
    }
}

TEST_F(Annotate, DataSizes) {
    Term pair = mk("[ab] [c]");
    selftags(pair);
    EXPECT_EQ(nodetop(pair.n), 0x40u);
    EXPECT_EQ(nodegets(pair.n), 7u);
    Term leaf = mk("[ab]");
    selftags(leaf);
    EXPECT_EQ(nodetop(leaf.n), 0xC0u);
    // A bracket leaf too long for the creation cache has no known size, and
    // neither has a pair over it.
    Term big(std::string("[") + std::string(70000, 'x') + "]");
    Term both = selfmate(big, leaf);
    EXPECT_TRUE(selfvalu(both));
    EXPECT_EQ(nodegets(both.n), 0u);
    // A pair of data and code is code: data applied to an argument.
    Term app = selfmate(leaf, Term("K"));
    EXPECT_FALSE(selfvalu(app));
    EXPECT_EQ(selfarit(app), 0);
}

TEST_F(Annotate, ArityOfDefinitionsCountsLeadingLambdas) {
    const std::string letters = "abcdefghijk";
    for (size_t n = 0; n <= 11; ++n) {
        fixture::define("f", letters.substr(0, n), "K");
        Term f("f");
        EXPECT_EQ(selfarit(f), int64_t(n)) << n;
        EXPECT_EQ(selfscop(f), 0u);
        EXPECT_FALSE(selfwork(f));
        // Applied to as many arguments as it has parameters it is a redex,
        // except at eleven, which marks a variable head and never drops.
        Term app = f;
        for (size_t k = 0; k < n; ++k) app = selfmate(app, Term("K"));
        EXPECT_EQ(selfarit(app), n == 11 ? 11 : 0) << n;
        EXPECT_EQ(selfdone(app), n == 11) << n;
    }
}

TEST_F(Annotate, OneLetterDefinitionIsANameNotAVariable) {
    fixture::define("q", "ab", "a");
    Term q("q");
    EXPECT_EQ(selfarit(q), 2);
    EXPECT_EQ(selfscop(q), 0u);
}

TEST_F(Annotate, MemoisedOnceAndForAll) {
    fixture::define("f", "ab", "a");
    Term f("f");
    Term app = selfmate(f, Term("K"));
    EXPECT_EQ(selfarit(app), 1);
    uint64_t head = app.n->head;
    fixture::define("f", "abc", "a");
    EXPECT_EQ(selfarit(f), 2);
    EXPECT_EQ(selfarit(app), 1);
    EXPECT_EQ(app.n->head, head);
}

TEST_F(Annotate, LazyHeads) {
    for (char c = 'A'; c <= 'Z'; ++c) fixture::define(std::string(1, c), "ab", "a");
    fixture::define("&", "ab", "a");
    fixture::define("|", "ab", "a");
    fixture::define("+", "ab", "a");
    fixture::define("foo", "ab", "a");
    const std::string lazy = "ABCDEFHIJKLNQRUTVZX&|";
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ&|+\\{")) {
        Term t = selfmate(Term(std::string(1, c)), Term("K"));
        EXPECT_EQ(selfcurt(t), lazy.find(c) != std::string::npos) << c;
    }
    EXPECT_FALSE(selfcurt(mk("foo K")));
    EXPECT_FALSE(selfcurt(mk("[ab] K")));
    EXPECT_TRUE(selfcurt(mk("K a b c")));
    EXPECT_TRUE(semavert(mk("foo")));
    EXPECT_TRUE(semavert(mk("[a] [b]")));
    EXPECT_FALSE(semavert(mk("K a")));
}

TEST_F(Annotate, SeesFreeLetters) {
    Term t = mk("(\\ a)(a b) z");
    EXPECT_FALSE(selfsees(t, 'a'));
    EXPECT_TRUE(selfsees(t, 'b'));
    EXPECT_TRUE(selfsees(t, 'z'));
    EXPECT_FALSE(selfsees(t, 'A'));
}

// A naive reading of the summary, to check the one the headers hold: the
// flag is set exactly when some right child within the term, outside any
// lambda node, has an arity below 1.
bool naiveflag(const Term& t) {
    if (t.o() || selfvalu(t) || selfform(t) == formlamb) return false;
    return selfarit(t.r()) < 1 || naiveflag(t.r()) || naiveflag(t.q());
}

uint64_t naivemask(const Term& t) {
    if (selfvalu(t)) return 0;
    if (t.o()) {
        char c = t.t();
        return (c >= 'a' && c <= 'z' && t.u().size() == 1) ? uint64_t(1) << (c - 'a') : 0;
    }
    if (selfform(t) == formlamb) return naivemask(t.r()) & ~naivemask(t.q().r());
    if (selfform(t) == formlets) {
        Term l = t.q();
        return naivemask(l.r()) | (naivemask(t.r()) & ~naivemask(l.q().r()));
    }
    if (t.q().p() && t.q().q().t() == '{') return naivemask(t.r());
    return naivemask(t.q()) | naivemask(t.r());
}

TEST_F(Annotate, RandomTermsMatchTheNaiveSummary) {
    std::mt19937 rng(7);
    const char* atoms[] = {"K", "I", "S", "B", "a", "b", "c", "[x]", "5"};
    std::function<Term(int)> gen = [&](int depth) -> Term {
        int pick = depth > 4 ? 0 : int(rng() % 5);
        if (pick == 0) return Term(atoms[rng() % 9]);
        if (pick == 1) return lam(char('a' + rng() % 3), gen(depth + 1));
        if (pick == 2)
            return selfmate(selfmate(selfmate(Term("{"), Term(std::string(1, char('a' + rng() % 3)))), gen(depth + 1)),
                            gen(depth + 1));
        return selfmate(gen(depth + 1), gen(depth + 1));
    };
    for (int i = 0; i < 2000; ++i) {
        Term t = gen(0);
        selftags(t);
        EXPECT_EQ(selfwork(t), naiveflag(t)) << fixture::show(t);
        EXPECT_EQ(selfscop(t), naivemask(t)) << fixture::show(t);
    }
}

TEST_F(Annotate, MillionDeepTermsNeedNoNativeStack) {
    constexpr int depth = 1000000;
    Term left("a"), right("a");
    for (int i = 0; i < depth; ++i) {
        left = selfmate(left, Term("K"));
        right = selfmate(Term("a"), right);
    }
    EXPECT_EQ(selfarit(left), 11);
    EXPECT_EQ(selfscop(right), 1u);
    EXPECT_TRUE(selfdone(right));
    Term closed = lam('a', right);
    EXPECT_TRUE(shutsane(closed));
}

using AnnotateDeath = Annotate;

TEST_F(AnnotateDeath, UndefinedNamesStop) {
    EXPECT_DEATH(selftags(Term("foo")), "p.s\\(\\)\\[1\\]==0");
    bothoath().erase("P");  // the prelude defines every capital letter
    EXPECT_DEATH(selftags(Term("P")), "p.t\\(\\)>='a'");
    EXPECT_DEATH(shutseal(mk("a K")), "shutsane\\(p\\)");
}

}  // namespace

namespace {

// A one-byte name's arity is remembered while an evaluation runs and found
// afresh in the next one, since loading may redefine the name in between.
TEST_F(Annotate, OneByteArityFollowsTheDefinitionsOfEachRun) {
    fixture::define("Q", "a", "a");
    EXPECT_EQ(show(evalnode(mk("Q K"))), "K");
    Term one("Q");
    EXPECT_EQ(selfarit(one), 1);
    fixture::define("Q", "ab", "b");
    EXPECT_EQ(show(evalnode(mk("Q K I"))), "I");
    Term two("Q");
    EXPECT_EQ(selfarit(two), 2);
    bothoath().erase("Q");
}

}  // namespace

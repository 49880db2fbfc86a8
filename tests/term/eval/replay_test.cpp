#include "term/eval/replay.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "term/graph/annotate.h"
#include "term/graph/shapes.h"
#include "tests/term/fixture.h"
#include "tests/term/randomterms.h"

namespace {

using fixture::mk;
using fixture::show;
using randomterms::randomterm;

class Replay : public fixture::Prelude {};

// A recorded walk replays to what the substitution gives: one letter, and
// several at once for values that semasafe lets through.
TEST_F(Replay, ReplaysGiveTheSubstitution) {
    std::mt19937 rng(11);
    const std::vector<std::string> atoms = {"K", "I", "a", "b", "c", "[x]", "5", "{q", "\\q"};
    const Term values[] = {Term("S"), Term("[y]"), Term("7"), mk("K I"), mk("(\\ a)(a)"), mk("(({ a) K) I")};
    for (int i = 0; i < 3000; ++i) {
        Term q = randomterm(rng, atoms, 3, 0);
        bool two = rng() % 2;
        char k1 = char('a' + rng() % 3), k2 = char('a' + (k1 - 'a' + 1) % 3);
        const Term& v1 = values[rng() % 6];
        const Term& v2 = values[rng() % 6];
        Term one = two ? semasubs(semasubs(q, v2, k2), v1, k1) : semasubs(q, v1, k1);
        uint64_t want = (uint64_t(1) << (k1 - 'a')) | (two ? uint64_t(1) << (k2 - 'a') : 0);
        Node* table[26];
        table[k1 - 'a'] = v1.n;
        table[k2 - 'a'] = v2.n;
        SemaPlan plan;
        semaplan(q.n, want, plan);
        for (int round = 0; round < 3; ++round)
            EXPECT_TRUE(selftwin(semaplay(plan, table), one)) << show(q) << " " << k1 << " " << two;
    }
}

// Two terms alike in shape, texts and every node's annotation (counts
// aside), each annotated first.
bool sameheads(Term a, Term b) {
    nodetags(a.n);
    nodetags(b.n);
    std::vector<std::pair<Node*, Node*>> work{{a.n, b.n}};
    while (!work.empty()) {
        auto [x, y] = work.back();
        work.pop_back();
        if ((x->head & ~nodecntmask) != (y->head & ~nodecntmask)) return false;
        if (nodegetu(x)) {
            if (nodeword(x) != nodeword(y)) return false;
            continue;
        }
        work.push_back({nodeleft(x), nodeleft(y)});
        work.push_back({noderght(x), noderght(y)});
    }
    return true;
}

// A plan replayed again and again with values of kinds alike and unlike
// gives, header for header, what the substitution gives: the headers it
// learns on one replay hold for every later value of the same kinds.
TEST_F(Replay, ReplaysWriteTheHeadersTheyLearned) {
    std::mt19937 rng(9);
    const std::vector<std::string> atoms = {"K", "I", "a", "b", "c", "[x]", "5", "{q", "\\q"};
    auto gen = [&](int) { return randomterm(rng, atoms, 3, 0); };
    const Term values[] = {Term("7"),      Term("123456"),      Term("[y]"),     Term("[yzw]"),
                           mk("K I"),      mk("(\\ a)(a)"),   Term("K"),       mk("[x] [y]"),
                           mk("[x] [yz]"), mk("(({ a) K) I"),   Term("\\"),    mk("({ a)(K)")};
    constexpr size_t nvalues = sizeof values / sizeof values[0];
    int written = 0;
    for (int i = 0; i < 1500; ++i) {
        Term q = gen(0);
        bool two = rng() % 2;
        char k1 = char('a' + rng() % 3), k2 = char('a' + (k1 - 'a' + 1) % 3);
        uint64_t want = (uint64_t(1) << (k1 - 'a')) | (two ? uint64_t(1) << (k2 - 'a') : 0);
        SemaPlan plan;
        semaplan(q.n, want, plan);
        for (int round = 0; round < 12; ++round) {
            // A fresh leaf now and then: one not annotated yet has no kind.
            Term v1 = rng() % 8 == 0 ? Term("K") : values[rng() % 3 == 0 ? rng() % nvalues : 1];
            Term v2 = values[rng() % 3 == 0 ? rng() % nvalues : 0];
            if (two && (!semasafe(v1.n) || !semasafe(v2.n))) continue;
            Term one = two ? semasubs(semasubs(q, v2, k2), v1, k1) : semasubs(q, v1, k1);
            Node* table[26];
            table[k1 - 'a'] = v1.n;
            table[k2 - 'a'] = v2.n;
            bool learned = !plan.heads.empty() && semakind(v1.n) == plan.kinds[k1 - 'a'] &&
                           (!two || semakind(v2.n) == plan.kinds[k2 - 'a']) && semakind(v1.n) != 0;
            written += learned;
            EXPECT_TRUE(sameheads(semaplay(plan, table), one)) << show(q) << " " << show(v1) << " " << show(v2);
        }
    }
    EXPECT_GT(written, 1000);
}

// Once a replay has learned the headers, the spine of the result that the
// step loop takes apart comes in parts: the head part (or the answer that
// fire gives for its operands) and each right part alone, each what the
// whole replay gives in that place.
TEST_F(Replay, PartsOfTheSpineAreWhatTheWholeReplayGives) {
    Term body = mk("(K a b) (I c) d");
    SemaPlan plan;
    uint64_t want = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 3);
    semaplan(body.n, want, plan);
    Term v[4] = {Term("1"), Term("2"), Term("3"), Term("4")};
    Node* table[26];
    for (int i = 0; i < 4; ++i) {
        nodetags(v[i].n);
        table[i] = v[i].n;
    }
    EXPECT_FALSE(semaparts(plan, table));
    Term whole = semaplay(plan, table);
    ASSERT_TRUE(semaparts(plan, table));
    EXPECT_EQ(plan.split, 2u);
    EXPECT_EQ(nodetext(plan.headop)[0], 'K');
    Term head(semahead(plan, table, nullptr), Term::Owned::take);
    EXPECT_TRUE(selftwin(head, whole.q().q()));
    EXPECT_TRUE(sameheads(head, whole.q().q()));
    Term first(semapart(plan, table, 1), Term::Owned::take);
    EXPECT_TRUE(sameheads(first, whole.q().r()));
    Term second(semapart(plan, table, 2), Term::Owned::take);
    EXPECT_EQ(second.n, v[3].n);
    auto answer = [](Node* a, Node* b) -> Node* { return Term(std::string(nodetext(a)) + nodetext(b)).give(); };
    Term fired(semahead(plan, table, answer), Term::Owned::take);
    EXPECT_EQ(show(fired), "12");
    // The whole replay still makes every pair, the marked ones too.
    EXPECT_TRUE(sameheads(semaplay(plan, table), whole));

    // Parts that are pairs of their own, a value deep inside.
    fixture::define("lt", "ab", "Z");
    fixture::define("add", "ab", "Z");
    fixture::define("cat", "ab", "Z");
    Term deep = mk("(lt a 10) (I (add a 48)) (cat (I (add a 1)) (I (add (add a 2) 48)))");
    SemaPlan again;
    semaplan(deep.n, 1, again);
    Node* n[26];
    Term seven("7");
    nodetags(seven.n);
    n[0] = seven.n;
    Term all = semaplay(again, n);
    ASSERT_TRUE(semaparts(again, n));
    EXPECT_EQ(again.split, 2u);
    EXPECT_TRUE(sameheads(Term(semapart(again, n, 1), Term::Owned::take), all.q().r()));
    EXPECT_TRUE(sameheads(Term(semapart(again, n, 2), Term::Owned::take), all.r()));
    EXPECT_TRUE(sameheads(Term(semahead(again, n, nullptr), Term::Owned::take), all.q().q()));
    EXPECT_TRUE(sameheads(semaplay(again, n), all));
}

// semakind answers a word that stands for all that tagsmate reads of a
// child: two values of one kind, put in as either child of a pair, give the
// pair the same header, and so give its parent the same header in turn. A
// catalogue of every shape of child (leaves of each kind and length, data
// pairs of several sizes, partial applications, applications that fire and
// terms that hold one, lambdas, lets and other binder forms) against contexts of the same shapes and the binder
// heads a body holds.
TEST_F(Replay, ValuesOfOneKindAnnotateThePairsAboveThemAlike) {
    fixture::define("f", "ab", "a");
    const char* shapes[] = {"0", "5", "12345", "[ab]", "[xy]", "[abc]", "[]", "K", "H", "S", "I", "V", "J", "Z",
                            "f", "{", "\\", "[a] [b]", "[c] [d]", "[ab] [cd]", "[a] [bc]", "([a] [b]) [c]",
                            "K K", "K H", "S K", "S K K", "V K H", "J K K", "f K", "f [a]", "I K", "S K K K",
                            "K K K", "5 K", "[a] K", "K (I K)", "S (I K)", "(I K) K", "f (I K)",
                            "(\\ a)(a)", "(\\ b)(b)", "(\\ a)(K)", "\\ a", "\\ b", "({ a)(K)",
                            "(({ a) K) I", "({ a)", "a", "b", "a K", "K a", "(\\ a)(b)"};
    std::vector<Term> catalogue;
    for (const char* text : shapes) {
        catalogue.push_back(mk(text));
        nodetags(catalogue.back().n);
    }
    auto pair = [](const Term& l, const Term& r) {
        Term p = selfmate(l, r);
        tagsmate(p.n);
        return p;
    };
    auto header = [](const Term& t) { return t.n->head & ~nodecntmask; };
    size_t alike = 0;
    for (const Term& v : catalogue) {
        for (const Term& w : catalogue) {
            uint64_t kind = semakind(v.n);
            if (v == w || kind == 0 || kind != semakind(w.n)) continue;
            ++alike;
            for (const Term& c : catalogue) {
                Term cv = pair(c, v), cw = pair(c, w), vc = pair(v, c), wc = pair(w, c);
                ASSERT_EQ(header(cv), header(cw)) << show(c) << " over " << show(v) << " and " << show(w);
                ASSERT_EQ(header(vc), header(wc)) << show(v) << " and " << show(w) << " over " << show(c);
                for (const Term& d : catalogue) {
                    for (const auto& [x, y] : {std::pair{&cv, &cw}, std::pair{&vc, &wc}}) {
                        EXPECT_EQ(header(pair(d, *x)), header(pair(d, *y))) << show(d) << " over " << show(*x);
                        EXPECT_EQ(header(pair(*x, d)), header(pair(*y, d))) << show(*x) << " over " << show(d);
                    }
                }
            }
        }
    }
    EXPECT_GT(alike, 20u);
    bothoath().erase("f");
}

}  // namespace

/*
 * Tests the functions that build, inspect and rewrite terms, with substitution at the centre.
 * Substitution is checked three ways: against a recursive version of its rules, as several letters
 * replaced in one pass, and as a plan that is recorded once and replayed with different values.
 * Terms compare with EXPECT_EQ by node identity, which shows what is shared, while selftwin
 * compares structure and texts. Tables of values hold bare node pointers, so a Term must keep each
 * value alive until the replay is over.
 */
#include "term/build.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fixture.h"
#include "term/annotate.h"
#include "term/tables.h"

namespace {

using fixture::lam;
using fixture::mk;
using fixture::show;

class Build : public fixture::Prelude {};

TEST_F(Build, BuildersNestToTheLeft) {
    Term a("a"), b("b"), c("c"), d("d"), e("e");
    EXPECT_EQ(show(selfctwo(a, b)), "(a b)");
    EXPECT_EQ(show(selfcthr(a, b, c)), "(a b c)");
    EXPECT_EQ(show(selfcfor(a, b, c, d)), "(a b c d)");
    Term five = selfcfiv(a, b, c, d, e);
    EXPECT_EQ(show(five), "(a b c d e)");
    EXPECT_EQ(five.r(), e);
    EXPECT_EQ(five.q().q().q().q(), a);
    EXPECT_TRUE(selfsome(five));
    EXPECT_TRUE(selfnotp(a));
    // The pairs built in the earlier checks were temporaries and have released a by now, so only
    // the pair inside five still holds it.
    EXPECT_EQ(selfgetn(a), 3u);  // a, the pair, and the argument's own handle
}

TEST_F(Build, HeadOfASpine) {
    Term t = mk("K a b");
    EXPECT_EQ(selfhead(t), t.q().q());
    Term data = mk("[a] [b]");
    // Data is its own head although it is a pair; the walk does not go on to its first leaf.
    EXPECT_EQ(selfhead(data), data);
    EXPECT_EQ(selfhead(mk("[a] [b] K")).u(), "");
}

TEST_F(Build, FormLetters) {
    // A lambda is exactly a binder and a body, and a let needs binder, value and body: one
    // argument too many or too few makes it an ordinary application. The leaf at the head must be
    // the single byte, so a longer text that starts with it does not count.
    struct {
        Term t;
        char form;
    } cases[] = {
        {mk("K"), formelse},
        {mk("(\\ x)(y)"), formlamb},
        {mk("(\\ x)(y) z"), formelse},
        {mk("({ x)(y,z)"), formlets},
        {mk("({ x)(y)"), formelse},
        {selfmate(selfmate(Term("\\x"), Term("x")), Term("y")), formelse},
        {selfmate(selfmate(selfmate(Term("{{"), Term("x")), Term("y")), Term("z")), formelse},
    };
    for (auto& c : cases) EXPECT_EQ(selfform(c.t), c.form) << show(c.t);
}

TEST_F(Build, FunkFindsTheFirstBadBinder) {
    Term inner = selfmate(selfmate(Term("\\"), Term("a1")), Term("a"));
    Term outer = lam('a', inner);
    // The result is the offending binder form itself, here the inner lambda, whose binder a1
    // contains a digit.
    EXPECT_EQ(selffunk(outer), inner);
    Term none = selffunk(mk("K a (b c)"));
    EXPECT_TRUE(none.o());
    EXPECT_EQ(none.u(), "");
    // An outer offender is found before an inner one.
    Term bad = selfmate(selfmate(Term("\\"), Term("A1")), inner);
    EXPECT_EQ(selffunk(bad), bad);
    // A let's binder, and the function part before the argument.
    Term let = selfmate(selfmate(selfmate(Term("{"), Term("5")), Term("K")), Term("a"));
    EXPECT_EQ(selffunk(selfmate(let, inner)), let);
    EXPECT_EQ(selffunk(selfmate(Term("K"), inner)), inner);
    // A pair in binder place reads as the empty text, which is no name.
    Term pairbinder = selfmate(selfmate(Term("\\"), mk("a b")), Term("a"));
    EXPECT_EQ(selffunk(pairbinder), pairbinder);
    // Names as source writes them are good binders.
    EXPECT_TRUE(selffunk(selfmate(selfmate(Term("\\"), Term("foo")), Term("foo"))).o());
}

TEST_F(Build, TwinComparesStructureAndWholeTexts) {
    EXPECT_TRUE(selftwin(Term("ab"), Term("ab")));
    EXPECT_FALSE(selftwin(mk("a b"), mk("a c")));
    EXPECT_FALSE(selftwin(Term("a"), mk("a b")));
    EXPECT_TRUE(selftwin(mk("K (a b) [c]"), mk("K (a b) [c]")));
    // Both texts agree up to their zero byte, so a comparison that stopped there would wrongly
    // call them equal.
    EXPECT_FALSE(selftwin(Term(std::string("(3)a\0b", 7)), Term(std::string("(3)a\0c", 7))));
    EXPECT_FALSE(selftwin(Term(std::string("[a\0b]", 5)), Term(std::string("[a\0c]", 5))));
}

TEST_F(Build, SubstitutionReplacesOnlyFreeOccurrences) {
    Term K("K");
    Term bound = mk("(\\ a)(a)");
    // With no free occurrence the very same node comes back, not a copy.
    EXPECT_EQ(semasubs(bound, K, 'a'), bound);
    Term twice = semasubs(mk("a a"), K, 'a');
    EXPECT_EQ(show(twice), "(K K)");
    EXPECT_EQ(twice.q(), K);
    EXPECT_EQ(twice.r(), K);
    // The a in the value lies outside the binder's reach and is replaced, while the one in the
    // body is bound and stays.
    EXPECT_EQ(show(semasubs(mk("({ a)(a,a)"), K, 'a')), "({ a K a)");
    EXPECT_EQ(show(semasubs(mk("({ a)(b,b)"), K, 'b')), "({ a K K)");
    EXPECT_EQ(show(semasubs(mk("(\\ b)(a b)"), K, 'a')), "(\\ b (K b))");
    Term data = mk("[a] [b]");
    EXPECT_EQ(semasubs(data, K, 'a'), data);
    Term novar = mk("K (I b)");
    EXPECT_EQ(semasubs(novar, K, 'a'), novar);
    EXPECT_EQ(semasubs(Term("a"), K, 'a'), K);
}

TEST_F(Build, SubstitutionSharesWhatItLeaves) {
    Term q = mk("(K K) (a b) ((\\ c)(c) a)");
    Term out = semasubs(q, Term("I"), 'a');
    EXPECT_EQ(show(out), "(K K (I b) (\\ c c I))");
    // Only pairs on the path to a replaced letter are new. K K, the leaf b and the lambda over c
    // contain no free a, so the result points at the original nodes.
    EXPECT_EQ(out.q().q(), q.q().q());
    EXPECT_EQ(out.q().r().r(), q.q().r().r());
    EXPECT_EQ(out.r().q(), q.r().q());
    Term lambda = mk("(\\ b)(a b)");
    Term inside = semasubs(lambda, Term("K"), 'a');
    EXPECT_EQ(inside.q(), lambda.q());
    Term let = mk("({ x)(a,a x)");
    Term let2 = semasubs(let, Term("K"), 'a');
    EXPECT_EQ(show(let2), "({ x K (K x))");
    EXPECT_EQ(let2.q().q(), let.q().q());
}

TEST_F(Build, RewritesRebuildEveryPair) {
    Term q = mk("(\\ foo)(g foo)");
    // Unlike substitution this ignores binding: the binder foo is renamed together with its use.
    // Pairs are made anew but untouched leaves, such as the backslash, are shared.
    Term w = selfwrit(q, Term("a"), "foo");
    EXPECT_EQ(show(w), "(\\ a (g a))");
    EXPECT_EQ(w.q().q(), q.q().q());
    Term kk = mk("K K");
    EXPECT_NE(selfwrit(kk, Term("a"), "x"), kk);
    // The pattern is matched by structure, since the I K built here is a different node from the
    // two inside the term.
    Term s = semaswap(mk("I K (K (I K))"), Term("Z"), mk("I K"));
    EXPECT_EQ(show(s), "(Z (K Z))");
    Term plain = mk("K a (b c)");
    Term same = selfundo(plain);
    EXPECT_NE(same, plain);
    EXPECT_TRUE(selftwin(same, plain));
}

TEST_F(Build, UndoCarriesOutBetaAndLets) {
    EXPECT_EQ(show(selfundo(mk("(\\ a)(a a) K"))), "(K K)");
    EXPECT_EQ(show(selfundo(mk("({ a)(K,I a)"))), "(I K)");
    EXPECT_EQ(show(selfundo(mk("(\\ a)((\\ b)(b) a)"))), "(\\ a a)");
    // A redex that a substitution makes stays.
    EXPECT_EQ(show(selfundo(mk("(\\ a)(a K) ((\\ b)(b))"))), "(\\ b b K)");
    EXPECT_EQ(show(selfundo(mk("K ((\\ a)(a) I)"))), "(K I)");
}

TEST_F(Build, DebugText) {
    EXPECT_EQ(selfbyte(Term(std::string(1, '\n'))), "0A");
    EXPECT_EQ(selfbyte(Term("")), "()");
    EXPECT_EQ(selfbyte(selfmate(Term(""), Term("x"))), "(() 78)");
    // Applications that nest to the left share one pair of parentheses, while a pair on the right
    // gets its own.
    EXPECT_EQ(selfbyte(mk("a b c")), "(61 62 63)");
    EXPECT_EQ(selfbyte(mk("a (b c)")), "(61 (62 63))");
    EXPECT_EQ(selfbyte(Term(std::string("[\0]", 3))), "5B005D");
}

// The substitution as its rules read, recursively, for small terms.
Term naivesubs(const Term& q, const Term& r, char k) {
    // Past this line q contains k free, so a leaf can only be the letter itself and a lambda
    // cannot have k as its binder.
    if (!selfsees(q, k)) return q;
    if (q.o()) return r;
    // Binders are not renamed, so r must not have free letters that one could capture; the test
    // passes S, which has none.
    if (selfform(q) == formlamb) return selfmate(q.q(), naivesubs(q.r(), r, k));
    if (selfform(q) == formlets) {
        Term l = q.q();
        // When the let binds k itself its body is kept, but the value is still substituted,
        // because the binder does not reach it.
        Term body = l.q().r().t() == k ? q.r() : naivesubs(q.r(), r, k);
        return selfmate(selfmate(l.q(), naivesubs(l.r(), r, k)), body);
    }
    return selfmate(naivesubs(q.q(), r, k), naivesubs(q.r(), r, k));
}

// A random term of lambdas, lets and applications over the atoms, with
// binders among the first letters letters.
Term randomterm(std::mt19937& rng, const std::vector<std::string>& atoms, int letters, int depth) {
    // Leaves are forced past depth 5 so that the recursion ends; picks 3 and 4 both make an
    // application.
    int pick = depth > 5 ? 0 : int(rng() % 5);
    Term letter(std::string(1, char('a' + rng() % letters)));
    if (pick == 0) return Term(atoms[rng() % atoms.size()]);
    if (pick == 1) return selfmate(selfmate(Term("\\"), letter), randomterm(rng, atoms, letters, depth + 1));
    if (pick == 2) {
        Term bound = randomterm(rng, atoms, letters, depth + 1);
        return selfmate(selfmate(selfmate(Term("{"), letter), bound), randomterm(rng, atoms, letters, depth + 1));
    }
    // The left side is drawn in a statement of its own to fix the order of the random draws; as
    // two arguments of one call their order would be unspecified.
    Term l = randomterm(rng, atoms, letters, depth + 1);
    return selfmate(l, randomterm(rng, atoms, letters, depth + 1));
}

TEST_F(Build, SubstitutionMatchesItsRulesOnRandomTerms) {
    std::mt19937 rng(11);
    const std::vector<std::string> atoms = {"K", "I", "a", "b", "c", "[x]", "5"};
    auto gen = [&](int) { return randomterm(rng, atoms, 3, 0); };
    for (int i = 0; i < 3000; ++i) {
        Term q = gen(0);
        char k = char('a' + rng() % 3);
        Term out = semasubs(q, Term("S"), k);
        EXPECT_TRUE(selftwin(out, naivesubs(q, Term("S"), k))) << show(q) << " " << k;
        // The recorded walk replays to the same term.
        SemaPlan plan;
        // The plan is recorded from the term and the set of letters alone; the values come in only
        // at the replay.
        semaplan(q.n, uint64_t(1) << (k - 'a'), plan);
        // Indexed by letter, with a at 0. Only the slots named in the mask are filled, so the
        // others must not be read.
        Node* values[26];
        Term s("S");
        values[k - 'a'] = s.n;
        EXPECT_TRUE(selftwin(semaplay(plan, values), out)) << show(q) << " " << k;
        EXPECT_FALSE(selfsees(out, k)) << show(q) << " " << k;
    }
}

// Several parameters at once give what one substitution after another
// gives, the last parameter first, for every value that semasafe lets
// through; the values include leaves and pairs that look like the binder
// forms, and the terms odd leaves of those letters.
TEST_F(Build, ManyAtOnceMatchOneAfterAnother) {
    std::mt19937 rng(5);
    const std::vector<std::string> atoms = {"K", "I", "a", "b", "c", "d", "[x]", "5", "{q", "\\q"};
    auto gen = [&](int) { return randomterm(rng, atoms, 4, 0); };
    const Term values[] = {Term("K"), Term("[y]"), Term("7"), mk("K I"), mk("(\\ a)(a)"), Term("\\"),
                           Term("{"), mk("({ a)(K)"), mk("(({ a) K) I"), mk("((\\ a)(a)) K")};
    int safe = 0, unsafe = 0;
    for (int i = 0; i < 4000; ++i) {
        Term q = gen(0);
        size_t nkeys = 2 + rng() % 2;
        char keys[3];
        const Term* vals[3];
        for (size_t j = 0; j < nkeys; ++j) {
            // The same letter may be drawn twice. For keys a, b, a the loop from the end replaces
            // a by the third value and leaves nothing for the first, and the table agrees because
            // its later entry overwrites the earlier one.
            keys[j] = char('a' + rng() % 4);
            vals[j] = &values[rng() % 10];
        }
        Term one = q;
        for (size_t j = nkeys; j-- > 0;) one = semasubs(one, *vals[j], keys[j]);
        Node* table[26];
        uint64_t want = 0;
        bool ok = true;
        for (size_t j = 0; j < nkeys; ++j) {
            ok = ok && semasafe(vals[j]->n);
            table[keys[j] - 'a'] = vals[j]->n;
            want |= uint64_t(1) << (keys[j] - 'a');
        }
        // Values that could combine with their surroundings into a binder form may give different
        // results in the two methods, so they are counted but not compared.
        if (!ok) {
            ++unsafe;
            continue;
        }
        ++safe;
        Term many = semamany(q, table, want);
        SemaPlan plan;
        semaplan(q.n, want, plan);
        EXPECT_TRUE(selftwin(semaplay(plan, table), one)) << show(q);
        EXPECT_TRUE(selftwin(many, one)) << show(q) << " " << show(many) << " " << show(one);
        EXPECT_EQ(selfscop(many), selfscop(one)) << show(q);
        EXPECT_EQ(selfarit(many), selfarit(one)) << show(q);
        EXPECT_EQ(selfwork(many), selfwork(one)) << show(q);
    }
    // Guards against an empty success: both kinds of value must have come up often enough for the
    // comparison to mean something.
    EXPECT_GT(safe, 1000);
    EXPECT_GT(unsafe, 100);
}

// Two terms alike in shape, texts and every node's annotation (counts
// aside), each annotated first.
bool sameheads(Term a, Term b) {
    // Annotations are filled in on demand, so both terms need them before their heads can be
    // compared.
    nodetags(a.n);
    nodetags(b.n);
    std::vector<std::pair<Node*, Node*>> work{{a.n, b.n}};
    while (!work.empty()) {
        auto [x, y] = work.back();
        work.pop_back();
        // The reference counts are masked out, because equal terms may share their nodes
        // differently.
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
TEST_F(Build, ReplaysWriteTheHeadersTheyLearned) {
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
        // The second letter is the next one round, so it always differs from the first: a gives b,
        // and c gives a.
        char k1 = char('a' + rng() % 3), k2 = char('a' + (k1 - 'a' + 1) % 3);
        uint64_t want = (uint64_t(1) << (k1 - 'a')) | (two ? uint64_t(1) << (k2 - 'a') : 0);
        SemaPlan plan;
        semaplan(q.n, want, plan);
        // One plan serves all twelve rounds, so that headers learned in an early round are used in
        // later ones.
        for (int round = 0; round < 12; ++round) {
            // A fresh leaf now and then: one not annotated yet has no kind.
            Term v1 = rng() % 8 == 0 ? Term("K") : values[rng() % 3 == 0 ? rng() % nvalues : 1];
            // Two draws in three take the same fixed value, which makes kinds repeat from round to
            // round; the rest vary them.
            Term v2 = values[rng() % 3 == 0 ? rng() % nvalues : 0];
            if (two && (!semasafe(v1.n) || !semasafe(v2.n))) continue;
            Term one = two ? semasubs(semasubs(q, v2, k2), v1, k1) : semasubs(q, v1, k1);
            Node* table[26];
            table[k1 - 'a'] = v1.n;
            table[k2 - 'a'] = v2.n;
            // Worked out before the replay below, which may itself teach the plan new headers and
            // kinds. It holds when headers are already there and each value in use has the kind
            // they were learned for.
            bool learned = !plan.heads.empty() && semakind(v1.n) == plan.kinds[k1 - 'a'] &&
                           (!two || semakind(v2.n) == plan.kinds[k2 - 'a']) && semakind(v1.n) != 0;
            written += learned;
            EXPECT_TRUE(sameheads(semaplay(plan, table), one)) << show(q) << " " << show(v1) << " " << show(v2);
        }
    }
    // Shows that replays with learned headers really took place, and not only first-time ones.
    EXPECT_GT(written, 1000);
}

// A value is unsafe if further arguments could turn it into a lambda or a let: a bare backslash or
// brace, or a let still waiting for its body. A let that already has its body is safe, and so is a
// lambda with arguments.
TEST_F(Build, SafeValuesForManyAtOnce) {
    struct {
        Term v;
        bool safe;
    } cases[] = {{Term("K"), true},        {Term("\\"), false},         {Term("{"), false},
                 {mk("(\\ a)(a)"), true}, {mk("({ a)(K)"), false},      {mk("((\\ a) K) I"), true},
                 {mk("(({ a) K) I"), true}, {mk("({ a) K"), false}, {mk("(((\\ a) K) I) K"), true}};
    for (const auto& c : cases) EXPECT_EQ(semasafe(c.v.n), c.safe) << show(c.v);
}

using BuildDeath = Build;

TEST_F(BuildDeath, SubstitutionNeedsALowerCaseLetter) {
    EXPECT_DEATH(semasubs(mk("a"), Term("K"), 'A'), "k>='a'&&k<='z'");
}

// Every walk keeps its own stack: a term a million nodes deep along either
// side goes through each of them.
TEST_F(Build, MillionDeepTermsNeedNoNativeStack) {
    constexpr int depth = 1000000;
    Term right("a"), left("a"), rightk("K");
    // The expected result, with K for each a, is built alongside, so the rewrites below can be
    // compared with it.
    for (int i = 0; i < depth; ++i) {
        right = selfmate(Term("a"), right);
        rightk = selfmate(Term("K"), rightk);
        left = selfmate(left, Term("a"));
    }
    Term copy = right;
    for (int i = 0; i < 3; ++i) copy = selfmate(Term("b"), copy);
    EXPECT_FALSE(selftwin(right, copy));
    // Taking the three added pairs off again leads back to the node of right itself.
    EXPECT_TRUE(selftwin(right, copy.r().r().r()));
    Term subbed = semasubs(right, Term("K"), 'a');
    EXPECT_TRUE(selftwin(subbed, rightk));
    // Replacing and then dropping the last two arguments must equal dropping them first and then
    // replacing.
    EXPECT_TRUE(selftwin(semasubs(left, Term("K"), 'a').q().q(), semasubs(left.q().q(), Term("K"), 'a')));
    EXPECT_TRUE(selftwin(selfwrit(right, Term("K"), "a"), rightk));
    EXPECT_TRUE(selftwin(semaswap(right, Term("K"), Term("a")), rightk));
    EXPECT_TRUE(selffunk(lam('a', right)).o());
    EXPECT_TRUE(selftwin(selfundo(right), right));
    EXPECT_TRUE(selftwin(ternnode(right), right));
    // A million and one leaves take two digits each, with a million spaces between them and two
    // parentheses around: 2000002 + 1000000 + 2, which is three times the depth plus 4.
    EXPECT_EQ(selfbyte(left).size(), size_t(depth) * 3 + 4);
}

}  // namespace

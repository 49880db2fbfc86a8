/*
 * Checks capture-respecting substitution into terms, first by hand-picked cases that look at both
 * the printed result and which nodes are shared. Random terms then compare semasubs with a plain
 * recursive version, and semamany, which replaces several letters in one pass, with repeated calls
 * of semasubs. The values semasafe rejects are kept out of the second comparison, because there
 * the two ways may differ.
 */
#include "term/eval/substitution.h"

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

class Substitution : public fixture::Prelude {};

TEST_F(Substitution, SubstitutionReplacesOnlyFreeOccurrences) {
    Term K("K");
    Term bound = mk("(\\ a)(a)");
    // Equality of terms here means the same node, so a term without a free occurrence must come
    // back itself, not as a copy.
    EXPECT_EQ(semasubs(bound, K, 'a'), bound);
    Term twice = semasubs(mk("a a"), K, 'a');
    EXPECT_EQ(show(twice), "(K K)");
    EXPECT_EQ(twice.q(), K);
    EXPECT_EQ(twice.r(), K);
    // A let's binder covers its body but not its value: the first a becomes K, the second stays
    // bound.
    EXPECT_EQ(show(semasubs(mk("({ a)(a,a)"), K, 'a')), "({ a K a)");
    EXPECT_EQ(show(semasubs(mk("({ a)(b,b)"), K, 'b')), "({ a K K)");
    EXPECT_EQ(show(semasubs(mk("(\\ b)(a b)"), K, 'a')), "(\\ b (K b))");
    Term data = mk("[a] [b]");
    EXPECT_EQ(semasubs(data, K, 'a'), data);
    Term novar = mk("K (I b)");
    EXPECT_EQ(semasubs(novar, K, 'a'), novar);
    EXPECT_EQ(semasubs(Term("a"), K, 'a'), K);
}

TEST_F(Substitution, SubstitutionSharesWhatItLeaves) {
    Term q = mk("(K K) (a b) ((\\ c)(c) a)");
    Term out = semasubs(q, Term("I"), 'a');
    EXPECT_EQ(show(out), "(K K (I b) (\\ c c I))");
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

// The substitution as its rules read, recursively, for small terms.
Term naivesubs(const Term& q, const Term& r, char k) {
    if (!selfsees(q, k)) return q;
    if (q.o()) return r;
    // No binder test is needed here: a lambda that binds k has no free k and was already returned
    // by the first line. A let that binds k can still have k free in its value, so its case does
    // test.
    if (selfform(q) == formlamb) return selfmate(q.q(), naivesubs(q.r(), r, k));
    if (selfform(q) == formlets) {
        Term l = q.q();
        Term body = l.q().r().t() == k ? q.r() : naivesubs(q.r(), r, k);
        return selfmate(selfmate(l.q(), naivesubs(l.r(), r, k)), body);
    }
    return selfmate(naivesubs(q.q(), r, k), naivesubs(q.r(), r, k));
}

TEST_F(Substitution, SubstitutionMatchesItsRulesOnRandomTerms) {
    std::mt19937 rng(11);
    const std::vector<std::string> atoms = {"K", "I", "a", "b", "c", "[x]", "5"};
    auto gen = [&](int) { return randomterm(rng, atoms, 3, 0); };
    for (int i = 0; i < 3000; ++i) {
        Term q = gen(0);
        char k = char('a' + rng() % 3);
        // S is closed and not among the atoms, so no k may remain free afterwards.
        Term out = semasubs(q, Term("S"), k);
        EXPECT_TRUE(selftwin(out, naivesubs(q, Term("S"), k))) << show(q) << " " << k;
        EXPECT_FALSE(selfsees(out, k)) << show(q) << " " << k;
    }
}

// Several parameters at once give what one substitution after another
// gives, the last parameter first, for every value that semasafe lets
// through; the values include leaves and pairs that look like the binder
// forms, and the terms odd leaves of those letters.
TEST_F(Substitution, ManyAtOnceMatchOneAfterAnother) {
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
            // Letters may repeat. With a given K and then 7, the loop below puts in 7 first and K
            // finds nothing; the table's later write also leaves 7.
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
            // Bit 0 stands for a, and only slots whose bit is set in want are filled.
            want |= uint64_t(1) << (keys[j] - 'a');
        }
        // An unsafe value can create a binder midway. In (b a K a) with b as { and a as [y],
        // replacing b first gives a let that binds a, so its body keeps a; one pass would put [y]
        // there.
        if (!ok) {
            ++unsafe;
            continue;
        }
        ++safe;
        Term many = semamany(q, table, want);
        EXPECT_TRUE(selftwin(many, one)) << show(q) << " " << show(many) << " " << show(one);
        // The nodes' scope, arity and work must agree too, not only their structure.
        EXPECT_EQ(selfscop(many), selfscop(one)) << show(q);
        EXPECT_EQ(selfarit(many), selfarit(one)) << show(q);
        EXPECT_EQ(selfwork(many), selfwork(one)) << show(q);
    }
    // These floors keep the test from passing on too few cases. Three of the ten values are
    // unsafe, so about 49% of the two-letter and 34% of the three-letter draws are safe, some
    // 1,670 of 4,000.
    EXPECT_GT(safe, 1000);
    EXPECT_GT(unsafe, 100);
}

TEST_F(Substitution, SafeValuesForManyAtOnce) {
    struct {
        Term v;
        bool safe;
    } cases[] = {{Term("K"), true},        {Term("\\"), false},         {Term("{"), false},
                 {mk("(\\ a)(a)"), true}, {mk("({ a)(K)"), false},      {mk("((\\ a) K) I"), true},
                 {mk("(({ a) K) I"), true}, {mk("({ a) K"), false}, {mk("(((\\ a) K) I) K"), true},
                 {mk("\\ a"), false},      {mk("{ a"), false}};
    for (const auto& c : cases) EXPECT_EQ(semasafe(c.v.n), c.safe) << show(c.v);
}

using SubstitutionDeath = Substitution;

TEST_F(SubstitutionDeath, SubstitutionNeedsALowerCaseLetter) {
    // The term holds no A, yet the call must stop: the range check does not depend on finding the
    // letter.
    EXPECT_DEATH(semasubs(mk("a"), Term("K"), 'A'), "k>='a'&&k<='z'");
}

// A term a million nodes deep along either side goes through.
TEST_F(Substitution, MillionDeepTermsNeedNoNativeStack) {
    constexpr int depth = 1000000;
    auto [right, rightk, left] = fixture::deepterms(depth);
    EXPECT_TRUE(selftwin(semasubs(right, Term("K"), 'a'), rightk));
    // There is no ready-made answer for the left-deep term, so the result two pairs down is
    // compared with substituting into that subterm directly.
    EXPECT_TRUE(selftwin(semasubs(left, Term("K"), 'a').q().q(), semasubs(left.q().q(), Term("K"), 'a')));
}

}  // namespace

/*
 * Checks the term rewrites and name collectors: sematick for backquotes, semaunzp for lets over a
 * pair, selfnams and selfones for binders, selfrefs for referenced names. Terms are built by hand,
 * passed through one function and compared by their printed shape or, for the name sets, by
 * sortdump. Where it matters which leaf is kept, the terms themselves are compared, and two leaves
 * with the same text then count as different.
 */
#include "load/binders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load/namesets.h"
#include "tests/load/shape.h"

namespace {

Term lam(Term x, Term body) { return Term("\\")(x)(body); }
// An application keeps its function in q() and its argument in r(), so the binder of this term is
// q().q().r(), the bound value q().r() and the body r().
Term let(Term x, Term y, Term body) { return Term("{")(x, y, body); }

TEST(Backquote, PairsSourceWithValue) {
    Term x("x"), tick("`");
    Term once = sematick(tick(x));
    EXPECT_EQ(shape(once), "((V [x]) x)");
    EXPECT_EQ(once.r(), x);

    Term sum = Term("plus")(Term("1"), Term("2"));
    EXPECT_EQ(shape(sematick(tick(sum))), "((V [(plus 1 2)]) ((plus 1) 2))");

    // The inner backquote shows as written; the value holds its rewrite.
    Term nested = tick(Term("f")(tick(Term("y"))));
    EXPECT_EQ(shape(sematick(nested)), "((V [(f `y)]) (f ((V [y]) y)))");

    // A backquote after an operand parses to a leaf of its own text.
    EXPECT_EQ(shape(sematick(Term("``")(x))), "((V [x]) x)");
}

TEST(Backquote, LeavesOtherTermsAlone) {
    Term g("g"), a("a"), tick("`");
    Term plain = g(a, Term("[t]"));
    Term same = sematick(plain);
    // Equality compares nodes, not texts: the application is built anew although nothing in it
    // changed, while its leaves are the ones passed in.
    EXPECT_NE(same, plain);
    EXPECT_EQ(shape(same), shape(plain));
    EXPECT_EQ(same.r(), plain.r());
    EXPECT_EQ(same.q().q(), g);
    // A backquote leaf that applies to nothing stays as it is.
    EXPECT_EQ(shape(sematick(g(tick))), "(g `)");
    EXPECT_EQ(sematick(tick), tick);
}

TEST(PatternLet, TakesThePairApart) {
    Term p("p"), q("q"), pr("pr");
    Term body = Term("plus")(p, q);
    Term out = semaunzp(let(p(q), pr, body));
    // The name q first holds the whole pair, then p takes q K, and last q is bound again to q H.
    // That second binding hides the pair, so p has to be taken out before it.
    EXPECT_EQ(shape(out), "((({ q) pr) ((({ p) (q K)) ((({ q) (q H)) ((plus p) q))))");
    // The binders are the pattern's own leaves; the uses of the pair a new one.
    Term middle = out.r();
    Term inner = middle.r();
    EXPECT_EQ(out.q().q().r(), q);
    EXPECT_EQ(middle.q().q().r(), p);
    EXPECT_EQ(inner.q().q().r(), q);
    Term use1 = middle.q().r().q(), use2 = inner.q().r().q();
    EXPECT_NE(use1, q);
    EXPECT_EQ(use1.u(), "q");
    EXPECT_EQ(use2.u(), "q");
    EXPECT_EQ(out.q().r(), pr);
}

TEST(PatternLet, OtherBindersStay) {
    Term a("a"), b("b"), c("c"), y("y"), body("body");
    struct Case {
        const char* what;
        Term term;
    };
    std::vector<Case> cases = {
        {"three names", let(a(b)(c), y, body)},
        {"a number", let(Term("p")(Term("1")), y, body)},
        {"a leaf binder", let(a, y, body)},
        {"a lambda over a pair", lam(a(b), body)},
        {"a text", let(a(Term("[x]")), y, body)},
    };
    for (const Case& k : cases) EXPECT_EQ(shape(semaunzp(k.term)), shape(k.term)) << k.what;
}

TEST(PatternLet, InnerLetsFirst) {
    Term a("a"), b("b"), c("c"), d("d");
    Term inner = let(c(d), Term("w"), c);
    Term outer = let(a(b), inner, Term("g")(a, b));
    EXPECT_EQ(shape(semaunzp(outer)),
              "((({ b) ((({ d) w) ((({ c) (d K)) ((({ d) (d H)) c)))) "
              "((({ a) (b K)) ((({ b) (b H)) ((g a) b))))");
}

// An operator name in a pattern is bound in its bare form, the form in
// which the body and the uses of the pair read it.
TEST(PatternLet, OperatorNamesBindTheirBareForm) {
    // Here [+] loses its brackets and binds +, whereas the text [x] in OtherBindersStay leaves its
    // let as it was.
    Term body = Term("+")(Term("p"));
    Term second = semaunzp(let(Term("p")(Term("[+]")), Term("pr"), body));
    EXPECT_EQ(shape(second), "((({ +) pr) ((({ p) (+ K)) ((({ +) (+ H)) (+ p))))");
    Term first = semaunzp(let(Term("[*]")(Term("q")), Term("pr"), body));
    EXPECT_EQ(shape(first), "((({ q) pr) ((({ *) (q K)) ((({ q) (q H)) (+ p))))");
}

TEST(BinderNames, NamedAndLetterBinders) {
    Term x("x");
    Term t = lam(x, lam(Term("count"), lam(Term("count"), x)));
    EXPECT_EQ(sortdump(selfnams(t)), "(count)");
    EXPECT_EQ(sortdump(selfones(t)), "(x)");
    // A binder of one small letter belongs to selfones; K, 5 and [x] go to selfnams and the pair a
    // b to neither, so selfones finds nothing here.
    Term odd = let(Term("K"), Term("1"), lam(Term("5"), lam(Term("[x]"), let(Term("a")(Term("b")), x, x))));
    EXPECT_EQ(sortdump(selfnams(odd)), "(5 K [x])");
    EXPECT_EQ(sortdump(selfones(odd)), "()");
    EXPECT_EQ(sortdump(selfones(lam(Term("b"), let(Term("a"), x, lam(Term("b"), x))))), "(a b)");
    EXPECT_EQ(sortdump(selfnams(Term("count"))), "()");
    // A binder that is a new leaf, not the term's own.
    Term count("count");
    Term set = selfnams(lam(count, x));
    EXPECT_NE(set.q(), count);
}

TEST(References, NamesOfDefinitions) {
    Term a("a"), b("b"), plus("plus");
    Term refs = selfrefs(plus(a)(Term("K")(b)));
    EXPECT_EQ(sortdump(refs), "(K plus)");
    // The set is a chain nested to the right in sorted order, K and then plus, so r().q() is the
    // second name. It is the term's own leaf, unlike the names selfnams returns.
    EXPECT_EQ(refs.r().q(), plus);
    EXPECT_EQ(sortdump(selfrefs(Term("[text]"))), "()");
    EXPECT_EQ(sortdump(selfrefs(Term("12"))), "()");
    Term mixed("fun");
    for (const char* t : {"_", "}", "+", "\x01", "[+]", "ab1", "x", "\\", "{", "\xC3", "count_up"}) mixed = mixed(Term(t));
    EXPECT_EQ(sortdump(selfrefs(mixed)), "(\x01 + _ count_up fun } \xC3)");
    // The leftmost leaf of a text is kept.
    Term first("go"), second("go");
    EXPECT_EQ(selfrefs(first(second)).q(), first);
}

TEST(Binders, DeepTermsNeedNoStack) {
    constexpr int depth = 1000000;
    Term spine("go");
    for (int i = 0; i < depth; ++i) spine = spine(Term(i % 2 ? "a" : "ho"));
    Term ticked = sematick(Term("f")(spine));
    EXPECT_TRUE(ticked.p());
    Term unzipped = semaunzp(spine);
    EXPECT_EQ(unzipped.r().u(), "a");
    EXPECT_EQ(sortdump(selfrefs(spine)), "(go ho)");
    Term lams("x");
    for (int i = 0; i < depth; ++i) lams = lam(Term(i % 2 ? "y" : "name"), lams);
    EXPECT_EQ(sortdump(selfnams(lams)), "(name)");
    EXPECT_EQ(sortdump(selfones(lams)), "(y)");
    Term bq("x");
    // Each level writes out the source of all that is inside it, so the total text grows with the
    // square of the depth.
    for (int i = 0; i < 1000; ++i) bq = Term("`")(bq);
    EXPECT_TRUE(sematick(bq).p());
}

}  // namespace

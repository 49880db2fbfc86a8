/*
 * Reads short texts with precbind and with the leaf readers beneath it, and compares the resulting
 * terms through shape, which writes an application as (f x) and a leaf as its text. Neighbouring
 * items join to the left, and an absent operand or argument shows as the leaf }. The later tests
 * look at the nodes themselves: their length, whether they are leaves, and how many owners they
 * have.
 */
#include "load/items.h"

#include <gtest/gtest.h>

#include "load/parser.h"
#include "tests/load/shape.h"

namespace {

struct ReadCase {
    std::string text;
    std::string term;
};

TEST(Items, AtomsAndRuns) {
    // Small letters and underscores run together once a name has begun, digits form a run of their
    // own, and a capital stands alone. So ab12Cd splits into ab, 12, C and d, while 1_2 gives
    // three items. Square brackets keep their content unread, even a lone parenthesis.
    const ReadCase cases[] = {
        {"ab12Cd", "(((ab 12) C) d)"},
        {"Kx", "(K x)"},
        {"Goo", "(G oo)"},
        {"x1y", "((x 1) y)"},
        {"1_2", "((1 _) 2)"},
        {"x_1", "(x_ 1)"},
        {"_x", "_x"},
        {"05", "05"},
        {"0000", "0000"},
        {"SKK", "((S K) K)"},
        {"a\tb", "((a \t) b)"},
        {"K\r", "(K \r)"},
        {"\x7f\xff", "(\x7f \xff)"},
        {"(a)b", "(a b)"},
        {"[x]y", "([x] y)"},
        {"x[y]", "(x [y])"},
        {"[x][y]", "([x] [y])"},
        {"g[x](y)", "((g [x]) y)"},
        {"[p[q]r]", "[p[q]r]"},
        {"[(]", "[(]"},
        {"[a b]", "[a b]"},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(shape(precbind(c.text)), c.term) << "[" << c.text << "]";
}

TEST(Items, CallLists) {
    // Arguments are applied one at a time, so g(a,b) and g(a)(b) give the same term. An empty
    // place still counts as an argument: g(,) applies g to two } leaves.
    const ReadCase cases[] = {
        {"g(a,b)", "((g a) b)"},
        {"g(a)(b)", "((g a) b)"},
        {"x(y)(z,w)", "(((x y) z) w)"},
        {"(g)(a,b)", "((g a) b)"},
        {"g(k(a,b),c)", "((g ((k a) b)) c)"},
        {"g(a b)", "(g (a b))"},
        {"g(a+b,c\\d)", "((g ((+ a) b)) ((\\ c) d))"},
        {"12(3)", "(12 3)"},
        {"[t](a,b)", "(([t] a) b)"},
        {"K(a)", "(K a)"},
        {"g()", "(g })"},
        {"g(a,)", "((g a) })"},
        {"g(,a)", "((g }) a)"},
        {"g(,)", "((g }) })"},
        {"g([a,b],c)", "((g [a,b]) c)"},
        {"g({a,b})", "(g ((({ }) ((, a) b)) }))"},
        {"x{a,}y", "((({ x) ((, a) })) y)"},
        {"x{,}y", "((({ x) ((, }) })) y)"},
        {"x{(a,b)}y", "((({ x) (a, b)) y)"},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(shape(precbind(c.text)), c.term) << "[" << c.text << "]";
}

// A comma directly inside a parenthesis that the comma check lets pass (after
// an opener, a brace or a unary character) stays with a name or number before
// it and is an item of its own after any other item.
TEST(Items, CommaOutsideACallList) {
    // In !(a,,A,) the name takes both commas after it and becomes the leaf a,, while the comma
    // after the capital A is a separate item.
    const ReadCase cases[] = {
        {"!(a,b)", "(! (a, b))"},
        {"!(12,x)", "(! (12, x))"},
        {"g((a,b))", "(g (a, b))"},
        {"!(A,b)", "(! ((A ,) b))"},
        {"!((a),,b)", "(! (((a ,) ,) b))"},
        {"!([t],x)", "(! (([t] ,) x))"},
        {"!(\t,,)", "(! ((\t ,) ,))"},
        {"!(a,,A,)", "(! ((a,, A) ,))"},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(shape(precbind(c.text)), c.term) << "[" << c.text << "]";
}

TEST(Items, LiteralBytes) {
    // Built by count, because a string made from the literal "\0" would end at its first byte and
    // be empty.
    const std::string nul(1, '\0');
    EXPECT_EQ(shape(precbind("[a" + nul + "b]")), "[a\nb]");
    EXPECT_EQ(shape(precbind("[a\nb]")), "[ab]");
    EXPECT_EQ(shape(precbind("[" + nul + "\n]")), "[\n]");
    EXPECT_EQ(shape(precbind(nul)), "\n");
    EXPECT_EQ(shape(precbind("a" + nul + "b")), "((a \n) b)");
    Term t = precbind("[a" + nul + "b]");
    // The zero byte takes up one place in the leaf: two brackets, two letters and that byte make
    // five.
    EXPECT_EQ(t.ulen(), size_t(5));

    EXPECT_EQ(shape(poselitr("[x\ny" + nul + "]")), "[xy\n]");
    EXPECT_EQ(shape(poselone(nul)), "\n");
    EXPECT_EQ(shape(poselone("+")), "+");
    EXPECT_EQ(shape(precterm("abc")), "abc");
}

// A number item and a name item read as leaves of their text as written,
// the digits unread, alone and through the parser.
TEST(Items, NumberAndNameLeaves) {
    // A thirty-digit number passes because its text is kept and not converted, which also
    // preserves the leading zeros of 05.
    const struct {
        Term (*reader)(std::string);
        std::string item;
    } cases[] = {{precvalu, "05"},  {precvalu, "0"},  {precvalu, "0000"}, {precvalu, "123456789012345678901234567890"},
                 {precterm, "abc"}, {precterm, "x_"}, {precterm, "_"}};
    for (const auto& c : cases) {
        Term leaf = c.reader(c.item);
        EXPECT_TRUE(leaf.o()) << c.item;
        EXPECT_EQ(leaf.u(), c.item);
        EXPECT_EQ(shape(precbind(c.item)), c.item);
    }
}

// Every application and leaf the parser builds is new: nothing is shared.
TEST(Items, NothingShared) {
    // The text has seven leaves, namely f, the brace and five times a, joined by six applications,
    // which makes the 13 nodes expected below.
    Term t = precbind("f(a,a)(a){a}a");
    std::vector<Term> work{t};
    size_t nodes = 0;
    while (!work.empty()) {
        Term x = work.back();
        work.pop_back();
        ++nodes;
        // One count belongs to the parent, or to t for the root, and the other to x. The copy in
        // work must be popped first, or it would add a third.
        EXPECT_EQ(nodecount(x.n), size_t(2));
        if (x.p()) {
            work.push_back(x.r());
            work.push_back(x.q());
        }
    }
    EXPECT_EQ(nodes, size_t(13));
}

TEST(ItemsDeath, OneCharacterLeaf) { EXPECT_DEATH(poselone("ab"), "cstrlone\\(u\\)"); }

}  // namespace

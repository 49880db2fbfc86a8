#include "term/graph/shapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "term/graph/annotate.h"
#include "term/graph/tables.h"
#include "tests/term/fixture.h"

namespace {

using fixture::mk;
using fixture::show;

class Shapes : public fixture::Prelude {};

TEST_F(Shapes, BuildersNestToTheLeft) {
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
    EXPECT_EQ(selfgetn(a), 3u);  // a, the pair, and the argument's own handle
}

TEST_F(Shapes, HeadOfASpine) {
    Term t = mk("K a b");
    EXPECT_EQ(selfhead(t), t.q().q());
    Term data = mk("[a] [b]");
    EXPECT_EQ(selfhead(data), data);
    EXPECT_EQ(selfhead(mk("[a] [b] K")).u(), "");
}

TEST_F(Shapes, FormLetters) {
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

TEST_F(Shapes, TwinComparesStructureAndWholeTexts) {
    EXPECT_TRUE(selftwin(Term("ab"), Term("ab")));
    EXPECT_FALSE(selftwin(mk("a b"), mk("a c")));
    EXPECT_FALSE(selftwin(Term("a"), mk("a b")));
    EXPECT_TRUE(selftwin(mk("K (a b) [c]"), mk("K (a b) [c]")));
    EXPECT_FALSE(selftwin(Term(std::string("(3)a\0b", 7)), Term(std::string("(3)a\0c", 7))));
    EXPECT_FALSE(selftwin(Term(std::string("[a\0b]", 5)), Term(std::string("[a\0c]", 5))));
}

TEST_F(Shapes, DebugText) {
    EXPECT_EQ(selfbyte(Term(std::string(1, '\n'))), "0A");
    EXPECT_EQ(selfbyte(Term("")), "()");
    EXPECT_EQ(selfbyte(selfmate(Term(""), Term("x"))), "(() 78)");
    EXPECT_EQ(selfbyte(mk("a b c")), "(61 62 63)");
    EXPECT_EQ(selfbyte(mk("a (b c)")), "(61 (62 63))");
    EXPECT_EQ(selfbyte(Term(std::string("[\0]", 3))), "5B005D");
}

// Every walk keeps its own stack: a term a million nodes deep along either
// side goes through each of them.
TEST_F(Shapes, MillionDeepTermsNeedNoNativeStack) {
    constexpr int depth = 1000000;
    auto [right, rightk, left] = fixture::deepterms(depth);
    Term copy = right;
    for (int i = 0; i < 3; ++i) copy = selfmate(Term("b"), copy);
    EXPECT_FALSE(selftwin(right, copy));
    EXPECT_TRUE(selftwin(right, copy.r().r().r()));
    EXPECT_TRUE(selftwin(ternnode(right), right));
    EXPECT_EQ(selfbyte(left).size(), size_t(depth) * 3 + 4);
}

}  // namespace
